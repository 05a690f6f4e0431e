import QtQuick
import Tireless

// An icon with its name, as the side menus show it over the battle.
Item {
    property alias sprite: picture.sprite
    property alias textId: caption.textId

    anchors.fill: parent

    KeepClear { anchors.fill: parent }
    Pill { anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 96; height: 96; radius: 30; color: "#78121726"; border: "#30ffffff"; borderWidth: 2 }
    Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 80; height: 80 }
    Label { id: caption; x: 2; y: 82; width: parent.width - 4; height: 36; size: Theme.small }
}
