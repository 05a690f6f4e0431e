import QtQuick
import Tireless

UICharacterGrade_Info {
    anchors.fill: parent
    gradeIcon: medal; gradeName: title; scrollView: trials
    checkHeight: trials.content.height + 2 * trials.padding - trials.height
    slotHeight: 160 + trials.spacing

    Card {
        width: 340
        height: parent.height

        Caption { y: showcase.y - 48; width: parent.width; height: 44; size: 32; textId: Texts.GradeCurrent }
        Item {
            id: showcase
            y: (parent.height - 724) / 2
            width: parent.width
            height: 340

            Rays { anchors.centerIn: parent; width: 340; opacity: 0.7; visible: title.text !== "" }
            Icon { anchors.centerIn: parent; width: 250; height: 250; sprite: "icon_monster_knight"; visible: title.text === "" }
            Icon { id: medal; anchors.centerIn: parent; width: 230; height: 230 }
        }
        Label { id: title; x: 16; y: showcase.y + 340; width: parent.width - 32; height: 70; size: Theme.title; color: Theme.highlight }
        Label { anchors.fill: title; size: Theme.large; textId: Texts.GradeNoneYet; visible: title.text === "" }
        Caption { x: 16; y: title.y + 96; width: parent.width - 32; size: 30; textId: Texts.GradeAdvice }
        UICharacterGrade_Info_OptionButton {
            x: 18; y: parent.height - height - 24; width: parent.width - 36; height: Theme.buttonHeight

            ActionButton { anchors.fill: parent; color: Theme.purple; textId: Texts.GradeOptions }
            NoticeDot { checkTypes: [Type_Notice.Character_Grade_Option] }
        }
    }
    List {
        id: trials
        anchors { fill: parent; leftMargin: 354 }

        Repeater {
            model: Type_Grade.GrandMaster

            UICharacterGrade_Stage_Button {
                required property int index

                width: trials.cellWidth
                height: 160
                grade: index + 1
                icon: badge; name: gradeText; attackInfo: attack; hpInfo: hp; complete: reached

                Card { anchors.fill: parent }
                Well { x: 16; y: 14; width: 128; height: 128 }
                Icon { id: badge; x: 22; y: 20; width: 116; height: 116 }
                Label { id: gradeText; x: 162; y: 14; width: 270; height: 50; size: 38; align: Qt.AlignLeft }
                Label { id: attack; x: 162; y: 66; width: 270; height: 38; size: 30; color: Theme.good; align: Qt.AlignLeft }
                Label { id: hp; x: 162; y: 104; width: 270; height: 38; size: 30; color: Theme.good; align: Qt.AlignLeft }
                ActionButton { id: fight; x: parent.width - width - 18; y: 20; width: 204; color: Theme.gold; textId: Texts.GradeChallenge }
                Item {
                    id: reached
                    anchors.fill: fight

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 64; height: 64; sprite: "ui_check"; color: Theme.good }
                    Caption { y: 72; width: parent.width; height: 38; size: 30; textId: Texts.GradeReached }
                }
            }
        }
    }
}
