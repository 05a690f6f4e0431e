import QtQuick
import Tireless

// The face of a button of the settings' lower part.
ActionButton {
    property alias sprite: picture.sprite

    anchors.fill: parent
    color: Theme.raised
    label { anchors.leftMargin: 96; size: 32 }

    Icon { id: picture; x: 22; y: 20; width: 66; height: 66 }
}
