import QtQuick
import Tireless

UIPopupPvPResult {
    component Duellist: UIPopupPvPResult_UserInfo {
        width: 440
        height: 600
        win: won; lose: lost; name: nickname; point: score.label; plusPoint: gain; userCard: card

        Card {
            id: won
            anchors.fill: parent
            color: "#a87c26"
            shade: Theme.window
            border: Theme.gold

            Rays { anchors.horizontalCenter: parent.horizontalCenter; y: 34; width: 430; opacity: 0.7 }
            Label { x: 20; y: 20; width: 400; height: 96; size: 76; color: Theme.highlight; textId: Texts.PvPWin }
        }
        Card {
            id: lost
            anchors.fill: parent

            Label { x: 20; y: 20; width: 400; height: 96; size: 64; color: Theme.muted; textId: Texts.PvPLose }
        }
        UserCard { id: card; anchors.horizontalCenter: parent.horizontalCenter; y: 136; width: 220; enabled: false }
        Label { id: nickname; x: 20; y: 384; width: 400; height: 56; size: 40; literal: true }
        PvPPoints { id: score; anchors.horizontalCenter: parent.horizontalCenter; y: 452; width: 280 }
        Label { id: gain; y: 516; width: 440; height: 62; size: 50; color: Theme.good }
    }

    anchors.fill: parent
    myInfo: mine; otherInfo: rival; reward: tokens

    PopupWindow {
        titleId: Texts.PvPResultTitle
        sprite: "menu_pvp"
        windowHeight: 1214
        closable: false

        Duellist { id: mine }
        Duellist { id: rival; anchors.right: parent.right }
        PvPVersus { anchors.horizontalCenter: parent.horizontalCenter; y: 186 }
        Well {
            y: 620
            width: parent.width
            height: 270

            Caption { y: 14; width: parent.width; height: 46; size: Theme.body; textId: Texts.RewardTitle }
            ItemCell { id: tokens; anchors.horizontalCenter: parent.horizontalCenter; y: 72; width: 176 }
        }
        UIPopupPvPResult_CloseButton {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 480
            height: Theme.buttonHeight

            ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.ButtonOk }
        }
    }
}
