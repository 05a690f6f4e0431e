import QtQuick
import Tireless

// The latest chat line, over the battle. Give it its place, and the ChatWindow as `chatWindow`.
UIChat_EnterButton {
    id: bar

    component Line: Label {
        anchors { fill: parent; leftMargin: 78; rightMargin: 24 }
        align: Qt.AlignLeft
        size: Theme.small
    }

    height: 60
    chatText: latest; chatOn: lamp; chatOffText: offline; chatConnectText: connecting

    KeepClear { anchors.fill: parent }
    Pill { anchors.fill: parent }
    Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; sprite: "menu_chat" }
    RedDot { id: lamp; x: 50; y: bar.height / 2 - 24; width: 20; height: 20; color: Theme.green }
    Line { id: latest; literal: true }
    Line { id: offline; color: Theme.muted; textId: Texts.ChatOffline }
    Line { id: connecting; color: Theme.highlight; textId: Texts.ChatConnecting }
}
