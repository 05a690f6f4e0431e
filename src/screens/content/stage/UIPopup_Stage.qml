import QtQuick
import Tireless

UIPopup_Stage {
    id: popup

    component Difficulty: UIPopup_Stage_LevelButton {
        property alias textId: caption.textId

        width: 320
        height: 96
        name: caption; underline: line; normal: "#7f8bab"

        Card { anchors.fill: parent }
        Label { id: caption; x: 12; y: 6; width: 296; height: 68; size: 38 }
        Panel { id: line; x: 40; y: 74; width: 240; height: 10; radius: 5; borderWidth: 0; shade: color }
    }

    anchors.fill: parent
    worldName: heading; worldImage: island; scrollView: stages

    PopupWindow {
        titleId: Texts.StageSelectTitle
        sprite: "menu_stage"
        windowWidth: 1040
        windowHeight: 1700
        closable: false

        UIPopup_Stage_CloseButton { id: close; x: parent.width; ModeCloseFace {} }
        Row {
            spacing: 12

            Difficulty { level: Type_WorldLevel.Level_Normal; textId: Texts.StageSelectNormal; selected: Theme.good }
            Difficulty { level: Type_WorldLevel.Level_Hard; textId: Texts.StageSelectHard; selected: Theme.highlight }
            Difficulty { level: Type_WorldLevel.Level_Nightmare; textId: Texts.StageSelectNightmare; selected: "#ff8080" }
        }
        Panel {
            y: 110
            width: parent.width
            height: 430
            color: "#4f8fd6"
            shade: "#1d2f5e"
            radius: 28
            light: 0.3

            Icon { anchors.centerIn: island; width: 640; height: 400; stretch: true; sprite: "fx_glow"; opacity: 0.45 }
            Icon { id: island; anchors.horizontalCenter: parent.horizontalCenter; y: -10; width: 420; height: 420 }
            Pill {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                width: 560
                height: 76

                Label { id: heading; anchors { fill: parent; leftMargin: 30; rightMargin: 30 } size: 46 }
            }
            UIPopup_Stage_PrevButton {
                x: 28; y: 140; width: 120; height: 140

                IconButton { anchors.fill: parent; sprite: "ui_previous" }
            }
            UIPopup_Stage_NextButton {
                x: parent.width - 148; y: 140; width: 120; height: 140

                IconButton { anchors.fill: parent; sprite: "ui_next" }
            }
        }
        List {
            id: stages
            anchors { fill: parent; topMargin: 558 }

            Repeater {
                model: popup.stageCount

                StageRow { width: stages.cellWidth; lootCount: popup.lootCount }
            }
        }
    }
}
