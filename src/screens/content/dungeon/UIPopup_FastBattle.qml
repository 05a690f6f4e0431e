import QtQuick
import Tireless

UIPopup_FastBattle {
    anchors.fill: parent
    title: window.title; bestValue: each; getValue: total; changeAmount: chosen; rewardIcon: prize; costInfo: tickets
    minButton: least; minusButton: fewer; plusButton: more; maxButton: most; battleButton: sweep

    PopupWindow {
        id: window
        sprite: "menu_dungeon"
        windowWidth: 900
        windowHeight: 1054
        corner: UIPopup_FastBattle_CloseButton { id: close; CloseFace {} }

        Well {
            width: parent.width
            height: 400

            Rays { anchors.centerIn: prize; width: 300; opacity: 0.6 }
            Icon { id: prize; anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 200; height: 200 }
            Caption { y: 266; width: parent.width; height: 40; textId: Texts.SweepTotal }
            Label { id: total; x: 30; y: 304; width: parent.width - 60; height: 80; size: 62; color: Theme.highlight }
        }
        Caption { x: 16; y: 416; width: 380; height: 64; size: Theme.body; align: Qt.AlignLeft; textId: Texts.SweepEach }
        Label { id: each; x: 400; y: 416; width: parent.width - 416; height: 64; size: 38; align: Qt.AlignRight }
        Divider { y: 488; width: parent.width }
        Caption { x: 16; y: 504; width: 380; height: 64; size: Theme.body; align: Qt.AlignLeft; textId: Texts.SweepTickets }
        ModeHolding { id: tickets; x: parent.width - width - 8; y: 504 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 600
            spacing: 14

            ActionButton { id: least; width: 150; color: Theme.raised; textId: Texts.SweepMin }
            IconButton { id: fewer; width: 126; height: 116; color: Theme.blue; sprite: "ui_minus" }
            Well {
                width: 230
                height: 116

                Label { id: chosen; anchors { fill: parent; margins: 12 } size: 54 }
            }
            IconButton { id: more; width: 126; height: 116; color: Theme.blue; sprite: "ui_plus" }
            ActionButton { id: most; width: 150; color: Theme.raised; textId: Texts.Max }
        }
        ActionButton {
            id: sweep
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 480
            color: Theme.gold
            textId: Texts.ModeSweep
        }
    }
}
