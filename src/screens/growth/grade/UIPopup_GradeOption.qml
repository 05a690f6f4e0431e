import QtQuick
import Tireless

UIPopup_GradeOption {
    anchors.fill: parent
    costInfo: dice

    PopupWindow {
        titleId: Texts.GradeOptions
        sprite: "icon_dice"
        windowHeight: 1480

        Row {
            spacing: 10

            Repeater {
                model: 3

                UIPopup_GradeOption_SlotButton {
                    id: page

                    required property int modelData

                    width: 260
                    height: 96
                    index: modelData; disable: face.dimmed

                    ChoiceFace { id: face }
                    Row {
                        anchors.centerIn: parent
                        spacing: 10

                        Label { textId: Texts.GradeOptionPage }
                        Label { text: page.modelData + 1 }
                    }
                }
            }
        }
        UIPopup_GradeOption_HelpButton {
            anchors.right: parent.right
            width: 96
            height: 96

            IconButton { anchors.fill: parent; sprite: "ui_help" }
        }
        Well { y: 112; width: parent.width; height: 970 }
        Column {
            id: lines
            x: 14; y: 126
            width: parent.width - 28
            spacing: 10

            Repeater {
                model: Type_Grade.GrandMaster

                UIPopup_GradeOption_ItemButton {
                    required property int index

                    width: lines.width
                    height: 126
                    grade: index + 1
                    icon: badge; changeLock: kept; gradeLock: cover; optionValue: option

                    Card { anchors.fill: parent; color: Qt.darker(Theme.card, 1.25) }
                    Icon { x: parent.width - 96; y: 28; width: 66; height: 66; sprite: "ui_unlock"; opacity: 0.4; visible: !kept.visible && !cover.visible }
                    Panel {
                        id: kept
                        anchors.fill: parent
                        color: Theme.well; shade: color; radius: 22; light: 0; border: Theme.gold; borderWidth: 4

                        Icon { x: parent.width - 96; y: 28; width: 66; height: 66; sprite: "ui_lock" }
                    }
                    Label { id: option; x: 140; width: parent.width - 260; height: 120; size: 40; align: Qt.AlignLeft }
                    Caption { anchors.fill: option; size: 32; align: Qt.AlignLeft; textId: Texts.GradeOptionEmpty; visible: option.text === "" && !cover.visible }
                    LockCover { id: cover; label.textId: Texts.GradeOptionLocked; label.color: Theme.muted }
                    Icon { id: badge; x: 18; y: 10; width: 102; height: 102; opacity: cover.visible ? 0.4 : 1 }
                }
            }
        }
        Caption { y: 1090; width: parent.width; height: 60; size: 30; textId: Texts.GradeOptionHint }
        Cost { id: dice; y: parent.height - 104; width: 400; height: 72; size: 38 }
        UIPopup_GradeOption_ChangeButton {
            anchors { right: parent.right; bottom: parent.bottom }
            width: 480
            height: reroll.height
            costInfo: reroll.cost

            CostButton { id: reroll; width: parent.width; textId: Texts.GradeOptionChange }
        }
    }
}
