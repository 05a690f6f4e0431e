import QtQuick
import Tireless

// A small square button that shows a sprite.
ActionButton {
    property alias sprite: picture.sprite
    property alias iconRotation: picture.rotation

    width: 104
    height: 104
    color: Theme.raised

    Icon {
        id: picture
        anchors { fill: parent; margins: 18; topMargin: 13; bottomMargin: 23 }
    }
}
