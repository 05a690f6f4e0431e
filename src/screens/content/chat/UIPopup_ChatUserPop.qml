import QtQuick
import Tireless

UIPopup_ChatUserPop {
    component Choice: ActionButton {
        property alias sprite: picture.sprite

        width: parent.width
        height: 126

        Icon { id: picture; x: 30; y: 20; width: 76; height: 76 }
    }

    anchors.fill: parent
    name: menu.title; profileButton: profile; reportButton: report; blockButton: block

    PopupWindow {
        id: menu
        title.literal: true
        sprite: "menu_chat"
        windowWidth: 760
        windowHeight: 604

        Column {
            width: parent.width
            spacing: 20

            Choice { id: profile; sprite: "chat_profile"; textId: Texts.ChatViewProfile }
            Choice { id: report; color: Theme.raised; sprite: "ui_warning"; textId: Texts.ChatReport }
            Choice { id: block; color: Theme.raised; sprite: "chat_block"; textId: Texts.ChatBlock }
        }
    }
}
