import QtQuick
import Tireless

UIPopup_PetTotalStat {
    id: totals

    height: 232
    names: nameColumn; values: valueColumn; toggle: switchForm

    Well { anchors.fill: parent }
    Label { x: 24; y: 10; height: 44; size: 32; color: Theme.highlight; textId: Texts.PetTotalStats }
    Icon { x: parent.width - 64; y: 12; width: 42; height: 42; sprite: "ui_refresh" }
    Column {
        id: nameColumn
        x: 24; y: 58

        Repeater {
            model: 4

            Caption { width: 210; height: 41; size: 30; align: Qt.AlignLeft }
        }
    }
    Column {
        id: valueColumn
        x: 240; y: 58

        Repeater {
            model: 4

            Label { width: totals.width - 264; height: 41; size: 30; align: Qt.AlignRight }
        }
    }
    Button { id: switchForm; anchors.fill: parent }
}
