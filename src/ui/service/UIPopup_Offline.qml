import QtQuick
import Tireless

UIPopup_Offline {
    component Income: Card {
        property alias sprite: picture.sprite
        property alias label: amount

        y: 330
        width: (parent.width - Theme.gap) / 2
        height: 104

        Icon { id: picture; x: 16; y: 10; width: 80; height: 80 }
        Label { id: amount; anchors { fill: parent; leftMargin: 104; rightMargin: 20; bottomMargin: 5 } }
    }

    anchors.fill: parent
    goldPerMin: goldIncome.label; expPerMin: expIncome.label; autoTime: away; rewards: cells

    PopupWindow {
        titleId: Texts.OfflineTitle
        sprite: "hud_sleep"
        windowHeight: 820 + cells.height

        Item {
            width: parent.width
            height: 250
            clip: true

            Icon { anchors.centerIn: chest; width: 420; height: 300; sprite: "fx_glow"; color: Theme.gold; opacity: 0.6; stretch: true }
            Icon { id: chest; x: 130; width: 250; height: 250; sprite: "icon_shop_package" }
            Icon { x: 440; y: 84; width: 84; height: 84; sprite: "ui_clock" }
            Label { id: away; x: 540; y: 76; width: 360; height: 100; size: 80; color: Theme.highlight; align: Qt.AlignLeft }
        }
        Label { y: 258; width: parent.width; height: 52; textId: Texts.OfflineAway }
        Income { id: goldIncome; sprite: "icon_gold" }
        Income { id: expIncome; x: parent.width - width; sprite: "icon_exp" }
        Well {
            y: 452
            width: parent.width
            height: cells.height + 40

            Grid {
                id: cells
                anchors.centerIn: parent
                columns: 5
                spacing: 10

                Repeater { model: 10; ItemCell {} }
            }
        }
        UIPopup_Offline_CloseButton {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 380
            height: Theme.buttonHeight

            ActionButton { id: ok; anchors.fill: parent; color: Theme.gold; textId: Texts.ButtonOk }
        }
    }
}
