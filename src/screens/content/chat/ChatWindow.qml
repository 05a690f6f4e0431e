import QtQuick
import Tireless

// The chat, along the bottom of the screen.
UIChat {
    id: chat

    anchors.fill: parent
    chatRect: lines; scrollPosition: lines.position

    Item {
        id: sheet
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: chat.lift }
        height: Math.min(mini.windowHeight, chat.height - chat.lift)

        Panel { anchors { fill: parent; margins: -4; topMargin: 0; bottomMargin: chat.lift > 0 ? 0 : -40 } color: Theme.window; radius: 36; borderWidth: 4; light: 0.25; glow: 24; blocks: true }
        Icon { x: 28; y: 26; width: 76; height: 76; sprite: "menu_chat" }
        Label { x: 122; y: 26; height: 76; size: 46; textId: Texts.ChatTitle }
        Row {
            anchors { right: parent.right; top: parent.top; margins: 18 }
            height: 96
            spacing: 30

            UIChat_BlockListButton { width: 96; height: 96; IconButton { anchors.fill: parent; sprite: "chat_block" } }
            UIChat_ExitButton { width: 96; height: 96; IconButton { anchors.fill: parent; sprite: "menu_exit" } }
            UIChat_MiniButton {
                id: mini
                width: 96
                height: 96
                up: grow; down: shrink; chatScrollRect: lines

                ActionButton {
                    anchors.fill: parent
                    color: Theme.raised

                    Icon { id: grow; x: 24; y: 18; width: 48; height: 48; sprite: "ui_next"; rotation: -90 }
                    Icon { id: shrink; anchors.fill: grow; sprite: "ui_next"; rotation: 90 }
                }
            }
            UIChat_CloseButton { width: 96; height: 96; IconButton { anchors.fill: parent; color: Theme.red; sprite: "ui_close" } }
        }
        List {
            id: lines
            anchors { fill: parent; margins: 18; topMargin: 130; bottomMargin: 146 }
            padding: 20
            spacing: 18
            emptySprite: "menu_chat"
            emptyTextId: Texts.ChatNoLines
        }
    }
    Button { id: elsewhere; anchors.fill: parent; dips: false; visible: chat.lift > 0 }
    UIChat_Input {
        anchors { left: sheet.left; right: sheet.right; bottom: sheet.bottom; margins: 18; bottomMargin: 24 }
        height: 104
        inputField: field; sendButton: send; outside: elsewhere

        Field { id: field; width: parent.width - send.width - Theme.gap; hintId: Texts.ChatHint }
        ActionButton { id: send; anchors.right: parent.right; width: 190; height: 104; color: Theme.gold; textId: Texts.ChatSend }
    }
}
