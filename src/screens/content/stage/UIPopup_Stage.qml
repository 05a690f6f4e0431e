import QtQuick
import Tireless

UIPopup_Stage {
    id: popup

    component Difficulty: UIPopup_Stage_LevelButton {
        property alias textId: face.textId
        readonly property bool chosen: face.selection.visible

        name: face.label; tapFocus: face.selection

        TabFace { id: face }
    }

    anchors.fill: parent
    worldName: heading; worldImage: island; scrollView: stages
    // A StageRow's height and the gap below it. The next stage comes into view with one whole row above it.
    readonly property real rowPitch: 134 + stages.spacing

    rows.pitch: rowPitch
    slotHeight: rowPitch
    checkHeight: stages.range

    Component { id: stageRow; StageRow { width: stages.cellWidth; lootCount: popup.lootCount } }

    PopupWindow {
        titleId: Texts.StageSelectTitle
        sprite: "menu_stage"
        windowWidth: 1040
        windowHeight: fullHeight
        corner: UIPopup_Stage_CloseButton { id: close; CloseFace {} }

        TabRow {
            Difficulty { tap: Type_WorldLevel.Level_Normal; textId: Texts.StageSelectNormal }
            Difficulty { id: hard; tap: Type_WorldLevel.Level_Hard; textId: Texts.StageSelectHard }
            Difficulty { id: nightmare; tap: Type_WorldLevel.Level_Nightmare; textId: Texts.StageSelectNightmare }
        }
        Panel {
            y: 112
            width: parent.width
            height: 430
            color: nightmare.chosen ? "#93356b" : hard.chosen ? "#7a5cc4" : "#4f8fd6"
            shade: Qt.darker(color, 2.4)
            radius: 28
            light: 0.3

            Icon { anchors.centerIn: island; width: 640; height: 400; stretch: true; sprite: "fx_glow"; opacity: 0.45 }
            Icon { id: island; anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 404; height: 404 }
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

            Repeater { model: popup.rows.first; delegate: stageRow }
            Repeater { model: popup.rows.later; delegate: stageRow }
        }
    }
}
