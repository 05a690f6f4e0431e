import QtQuick
import Tireless

// The top of the screen: who is playing on the left, what they own on the right.
Item {
    component Purse: Pill {
        property alias sprite: coin.sprite
        property alias label: amount

        height: 52
        color: "#d00e1220"

        Icon { id: coin; x: -12; y: -5; width: 62; height: 62 }
        Label { id: amount; anchors { fill: parent; leftMargin: 54; rightMargin: 16 } size: 30; align: Qt.AlignRight; text: "0" }
    }

    height: 150

    KeepClear { anchors.fill: parent }
    UIUserInfo {
        x: 22
        y: 18
        width: 520
        height: 124
        userCard: portrait; expBar: experience; statPoint: points; name: nickname

        Label { id: nickname; x: 136; y: 2; width: parent.width - 136 - unspent.width - 8; height: 52; size: 36; align: Qt.AlignLeft; literal: true }
        Row {
            id: unspent
            anchors { right: parent.right; rightMargin: 6 }
            y: 8
            spacing: 4
            visible: points.text !== "0"

            Icon { width: 40; height: 40; sprite: "ui_up" }
            Label { id: points; height: 40; size: Theme.small; color: Theme.good }
        }
        Bar { id: experience; x: 132; y: 68; width: parent.width - 132; height: 42; color: "#5fcf5a" }
        Label { x: experience.x + 18; y: experience.y; height: experience.height; size: Theme.small; textId: Texts.Exp }
        Label {
            anchors { fill: experience; rightMargin: 18 }
            size: Theme.small
            align: Qt.AlignRight
            text: Math.floor(experience.value * 100) + "%"
        }
        UIMain_UserInfoButton {
            objectName: "UserInfoButton"
            width: 120
            height: 120

            UserCard { id: portrait; width: 120 }
        }
    }
    UIBattleCurrency {
        x: parent.width - width - 16
        y: 18
        width: 492
        height: 116
        gold: goldPurse.label; diamond: diamondPurse.label; upgradeStone: stonePurse.label; dice: dicePurse.label

        Purse { id: goldPurse; width: 266; sprite: "icon_gold"; label.color: Theme.highlight }
        Purse { id: diamondPurse; x: 286; width: 206; sprite: "icon_dia" }
        Purse { id: stonePurse; y: 63; width: 266; sprite: "icon_upgradestone" }
        Purse { id: dicePurse; x: 286; y: 63; width: 206; sprite: "icon_dice" }
    }
}
