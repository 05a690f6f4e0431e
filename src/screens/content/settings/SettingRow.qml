import QtQuick
import Tireless

// One line of the settings: a picture and a name, with room for its control on the right.
Card {
    property alias sprite: picture.sprite
    property alias textId: caption.textId
    property alias label: caption

    width: parent.width
    height: 118

    Icon { id: picture; x: 22; y: 20; width: 72; height: 72 }
    Label { id: caption; x: 112; y: 20; width: 280; height: 72; align: Qt.AlignLeft }
}
