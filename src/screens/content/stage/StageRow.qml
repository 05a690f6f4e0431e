import QtQuick
import Tireless

// A stage to jump to: its number, and what its monsters drop.
UIPopup_Stage_Button {
    property alias lootCount: cells.model

    height: 134
    number: numeral; currentMark: next; disabledMark: locked

    Card { anchors.fill: parent }
    Panel { id: next; anchors.fill: parent; color: "#8a6a24"; border: Theme.gold; borderWidth: 5; radius: 22; lip: 5 }
    Icon { x: 46; y: 10; width: 56; height: 56; sprite: locked.visible ? "ui_lock" : next.visible ? "tab_inventory" : "ui_check"; color: locked.visible || next.visible ? "white" : Theme.good }
    Label { id: numeral; x: 10; y: 68; width: 128; height: 58; size: 46 }
    Row {
        x: 146; y: 8
        spacing: 8

        Repeater {
            id: cells

            // Lighter than an ItemCell, as the list holds a hundred.
            UIItem {
                width: 118
                height: 118
                background: plate; icon: picture; amount: count; rate: chance; subGrade: stars; fx: null

                Panel { id: plate; anchors.fill: parent; color: Theme.window; shade: Qt.darker(color, 1.9); light: 0.25 }
                Icon { id: picture; x: 29; y: chance.visible ? 30 : 18; width: 60; height: 60 }
                Label { id: chance; x: 4; y: 2; width: 110; height: 30; size: Theme.small; color: Theme.good }
                // Equipment drops one at a time, so its stars stand in for the amount.
                Label { id: count; x: 4; y: 86; width: 110; height: 30; size: Theme.small; opacity: stars.text === "" ? 1 : 0 }
                Label { id: stars; anchors.fill: count; size: Theme.small; color: Theme.highlight }
            }
        }
    }
    Rectangle { id: locked; anchors.fill: parent; radius: 22; color: "#8010141f" }
}
