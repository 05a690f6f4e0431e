import QtQuick
import Tireless

PetSlotView {
    id: slot

    anchors.fill: parent
    background: plate; empty: vacant; petInfo: filled; icon: picture; dead: fallen
    coolTime: sweep; coolTimeValue: seconds; spawnTime: wait; spawnTimeValue: waitSeconds

    Panel { id: plate; anchors.fill: parent; shade: Qt.darker(color, 1.9); radius: slot.width * 0.24; light: 0.45; opacity: vacant.visible ? 0.7 : 1 }
    Icon { id: vacant; anchors { fill: parent; margins: slot.width * 0.24 } sprite: "tab_pet"; grey: true; opacity: 0.6 }
    Item {
        id: filled
        anchors.fill: parent
        visible: false

        Icon { id: picture; anchors { fill: parent; margins: 4 } grey: fallen.visible }
        RadialFill {
            id: sweep
            anchors { fill: parent; margins: 3 }
            radius: plate.radius - 3
            color: "#90080a12"

            Label { id: seconds; anchors { fill: parent; margins: 4 } size: Theme.small }
        }
        RadialFill {
            id: wait
            anchors.fill: sweep
            radius: sweep.radius
            color: "#c0400c14"
            visible: false

            Label { id: waitSeconds; anchors { fill: parent; margins: 4 } size: Theme.small }
        }
        Icon { id: fallen; x: parent.width - width + 6; y: -8; width: slot.width * 0.44; height: width; sprite: "ui_skull"; visible: false }
    }
}
