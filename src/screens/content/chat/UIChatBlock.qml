import QtQuick
import Tireless

UIPopup_ChatBlockList_Button {
    width: 816
    height: 132
    name: player

    Card { anchors.fill: parent }
    Icon { x: 24; y: 26; width: 76; height: 76; sprite: "chat_profile"; grey: true }
    Label { id: player; x: 122; y: 30; width: 410; height: 68; size: 38; align: Qt.AlignLeft; literal: true }
    ActionButton { x: 550; y: 14; width: 250; height: 100; textId: Texts.ChatUnblock }
}
