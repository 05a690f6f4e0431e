import QtQuick
import Tireless

UIPopup_ChatBlockList {
    anchors.fill: parent
    list: blocked

    PopupWindow {
        titleId: Texts.ChatBlockListTitle
        sprite: "chat_block"
        windowWidth: 900
        windowHeight: 1040

        List { id: blocked; anchors { fill: parent; bottomMargin: 64 } emptySprite: "chat_profile"; emptyTextId: Texts.ChatNobodyBlocked }
        Caption { anchors.bottom: parent.bottom; width: parent.width; height: 48; textId: Texts.ChatBlockHint }
    }
}
