import QtQuick
import Tireless

UIPopup_Inbox_ItemButton {
    width: 896
    height: 178
    item: attachment; title: subject; remainTime: daysLeft

    Card { anchors.fill: parent }
    ItemCell { id: attachment; x: 14; y: 13; width: 148 }
    Label { id: subject; x: 182; y: 32; width: 478; height: 54; align: Qt.AlignLeft; literal: true }
    Icon { x: 182; y: 100; width: 38; height: 38; sprite: "ui_clock" }
    Caption { id: daysLeft; x: 228; y: 100; height: 38; size: 30 }
    ActionButton { id: claim; x: 672; y: 34; width: 208; height: 108; color: Theme.green; textId: Texts.InboxClaim }
}
