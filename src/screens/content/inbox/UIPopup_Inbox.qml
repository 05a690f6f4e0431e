import QtQuick
import Tireless

UIPopup_Inbox {
    id: inbox

    anchors.fill: parent
    list: mails

    PopupWindow {
        titleId: Texts.InboxWindowTitle
        sprite: "menu_inbox"
        windowHeight: 1360

        OnlineList { id: mails; anchors { fill: parent; bottomMargin: Theme.buttonHeight + 76 } emptySprite: "menu_inbox"; emptyTextId: Texts.InboxNoMail }
        Caption { anchors.top: mails.bottom; width: parent.width; height: 70; textId: Texts.InboxHint }
        UIPopup_Inbox_GetAllButton {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 480
            height: Theme.buttonHeight

            // Dim while there is nothing to claim; a tap then says so.
            ActionButton { id: claimAll; anchors.fill: parent; color: inbox.claimable ? Theme.gold : Theme.disabled; textId: Texts.InboxClaimAll }
        }
    }
}
