import QtQuick
import Tireless

UIBattleStageTimeProgress {
    width: 460
    height: 38
    slider: sand; timeLeft: clock

    KeepClear { anchors { fill: parent; leftMargin: -30; topMargin: -9; bottomMargin: -9 } }
    Bar { id: sand; anchors.fill: parent; color: value > 0.25 ? "#45c8ff" : "#ff8a3c" }
    Label { id: clock; anchors.fill: parent; size: Theme.small }
    Icon { x: -30; y: -9; width: 56; height: 56; sprite: "ui_clock" }
}
