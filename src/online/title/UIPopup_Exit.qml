import QtQuick
import Tireless

UIBasePopup {
    anchors.fill: parent

    PopupWindow {
        titleId: Texts.ExitTitle
        sprite: "menu_exit"
        windowWidth: 900
        windowHeight: 760

        Well {
            anchors { fill: parent; bottomMargin: Theme.buttonHeight + Theme.margin }

            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 240; height: 240; sprite: "icon_pet_sheep" }
            Label { y: 264; width: parent.width; height: 60; size: Theme.large; textId: Texts.MsgGameQuit }
            Caption { x: 24; y: 330; width: parent.width - 48; height: 80; wrap: true; size: 30; textId: Texts.ExitOffline }
        }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            UIPopupExit_ReviewButton { width: 380; height: Theme.buttonHeight; ActionButton { anchors.fill: parent; textId: Texts.ExitReview } }
            UIPopupExit_QuitButton { width: 380; height: Theme.buttonHeight; ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.ExitQuit } }
        }
    }
}
