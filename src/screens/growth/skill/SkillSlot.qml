import QtQuick
import Tireless

UISkill_SlotButton {
    width: 144
    height: 144
    empty: vacant; lock: locked; unlockLevel: neededLevel; skillInfo: plate; skillIcon: plate.icon; passive: passiveMark

    Well { anchors.fill: parent; radius: plate.radius }
    Icon { id: vacant; anchors.centerIn: parent; width: 84; height: 84; sprite: "tab_skill"; grey: true; opacity: 0.25 }
    Item {
        id: locked
        anchors.fill: parent

        Icon { anchors { centerIn: parent; verticalCenterOffset: -18 } width: 54; height: 54; sprite: "ui_lock" }
        Caption { id: neededLevel; y: parent.height / 2 + 14; width: parent.width; height: 36 }
    }
    SkillPlate { id: plate; width: parent.width }
    Pill {
        id: passiveMark
        x: 10; y: parent.height - 42; width: parent.width - 20; height: 36

        Label { anchors.fill: parent; size: Theme.small; textId: Texts.Passive }
    }
}
