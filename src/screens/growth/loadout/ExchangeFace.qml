import QtQuick
import Tireless

// The button that opens a changer, with a picture of what the copies become.
ActionButton {
    property alias sprite: picture.sprite

    anchors.fill: parent
    color: Theme.purple
    textId: Texts.ChangerExchange
    label.size: 30
    label.anchors { topMargin: 72; leftMargin: 8; rightMargin: 8 }

    Icon { id: picture; x: (parent.width - width) / 2; y: 8; width: 68; height: 68 }
}
