import QtQuick
import Tireless

// The five active skills between the auto and group buttons; above them, to the right, the passive skills and the pets.
Item {
    component SkillSlot: UIBattleSkill_SlotButton {
        height: width
        view: face

        SkillSlotFace { id: face }
    }

    height: 244

    KeepClear { anchors { fill: parent; topMargin: 100 } }
    KeepClear { anchors.fill: topRow }
    Row {
        id: topRow
        anchors { right: parent.right; rightMargin: 16 }
        spacing: 8

        Repeater {
            model: 3

            SkillSlot { required property int index; y: 12; width: 84; slotIndex: index + 6 }
        }
        Item { width: 2; height: 2 }
        Repeater {
            model: 3

            UIBattlePet_Slot {
                required property int index
                width: 96
                height: width
                slotIndex: index + 1
                view: petFace

                PetSlotFace { id: petFace }
            }
        }
    }
    UIBattleSkill_AutoButton {
        objectName: "SkillAutoButton"
        x: 24
        y: 116
        width: 124
        height: width
        disable: off

        Ticker {
            id: spin
            anchors.fill: parent
            visible: !off.visible

            Panel { anchors.fill: parent; color: Theme.green; radius: 62; light: 0.45; lip: 6; glow: 14; glowColor: "#9052c768" }
            Icon { anchors { fill: parent; margins: 12; topMargin: 9; bottomMargin: 15 } sprite: "ui_refresh"; opacity: 0.4; rotation: spin.time * 120 }
        }
        Panel { id: off; anchors.fill: parent; color: Theme.card; radius: 62; light: 0.3; lip: 6 }
        Label { anchors { fill: parent; margins: 12; topMargin: 6 } size: 32; color: off.visible ? Theme.muted : Theme.text; textId: Texts.HudAuto }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        spacing: 16

        Repeater {
            model: 5

            SkillSlot { required property int index; objectName: "Skill" + slotIndex; width: 132; slotIndex: index + 1 }
        }
    }
    UIBattleSkill_GroupButton {
        objectName: "GroupButton"
        x: parent.width - width - 24
        y: 116
        width: 124
        height: width
        number: groupNumber

        Panel { anchors.fill: parent; color: Theme.card; radius: 62; light: 0.3; lip: 6 }
        Label { id: groupNumber; y: 10; width: parent.width; height: 60; size: Theme.title; color: Theme.highlight }
        Caption { y: 66; width: parent.width; height: 36; textId: Texts.HudGroup }
    }
}
