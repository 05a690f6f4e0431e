import QtQuick
import Tireless

// A stage to jump to: its number, and what its monsters drop.
UIPopup_Stage_Button {
    property alias lootCount: cells.model

    height: 176
    number: numeral; currentMark: next; disabledMark: locked

    Card { anchors.fill: parent }
    Panel { id: next; anchors.fill: parent; color: "#8a6a24"; border: Theme.gold; borderWidth: 5; radius: 22; lip: 5 }
    Icon { x: 42; y: 18; width: 64; height: 64; sprite: locked.visible ? "ui_lock" : next.visible ? "tab_inventory" : "ui_check"; color: locked.visible || next.visible ? "white" : Theme.good }
    Label { id: numeral; x: 10; y: 86; width: 128; height: 66; size: 52 }
    Row {
        x: 146; y: 10
        spacing: 8

        Repeater {
            id: cells

            // Lighter than an ItemCell, as the list holds a hundred.
            UIItem {
                width: 152
                height: 152
                background: plate; icon: picture; amount: count; rate: chance; subGrade: stars; fx: null

                Panel { id: plate; anchors.fill: parent; color: Theme.window; shade: Qt.darker(color, 1.9); light: 0.25 }
                Icon { id: picture; x: 35; y: chance.visible ? 35 : 22; width: 82; height: 82 }
                Label { id: chance; x: 6; y: 3; width: 140; height: 34; size: Theme.small; color: Theme.good }
                // Equipment drops one at a time, so its stars stand in for the amount.
                Label { id: count; x: 6; y: 112; width: 140; height: 36; size: Theme.small; opacity: stars.text === "" ? 1 : 0 }
                Label { id: stars; anchors.fill: count; size: Theme.small; color: Theme.highlight }
            }
        }
    }
    Rectangle { id: locked; anchors.fill: parent; radius: 22; color: "#8010141f" }
}
