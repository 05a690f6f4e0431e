import QtQuick
import Tireless

// What the skill changer and the pet changer look like. Their buttons go inside `cancelPlace` and `confirmPlace`.
PopupWindow {
    id: window

    property int gainType
    property alias hintId: hint.textId
    property alias cancelPlace: cancelHolder.data
    property alias confirmPlace: confirmHolder.data
    readonly property alias image: source.icon
    readonly property alias keptAmount: source.amount
    readonly property alias gainAmount: gain.amount
    readonly property alias changeAmount: chosen
    readonly property alias changePerAmount: rate
    readonly property alias oneButton: one
    readonly property alias lessButton: less
    readonly property alias moreButton: more
    readonly property alias allButton: all

    component Side: Item {
        property alias icon: picture
        property alias amount: count
        property alias textId: caption.textId

        width: 300
        height: 350

        Icon { x: -10; y: -45; width: 320; height: 320; sprite: "fx_glow"; color: Theme.blue; opacity: 0.7 }
        Icon { id: picture; x: 40; y: 5; width: 220; height: 220 }
        Caption { id: caption; y: 244; width: parent.width; height: 38; size: 30 }
        Label { id: count; y: 284; width: parent.width; height: 64; size: Theme.title }
    }

    windowHeight: 1040

    Caption { id: hint; width: parent.width - 300; height: 76; size: 30; align: Qt.AlignLeft; wrap: true }
    Cost { anchors.right: parent.right; y: 7; width: 280; height: 62; size: 36; autoView: true; autoViewItemType: window.gainType }
    Well {
        y: 96; width: parent.width; height: 420

        Side { id: source; x: 60; y: 40; textId: Texts.ChangerKept }
        Icon { x: (parent.width - width) / 2; y: 90; width: 100; height: 100; sprite: "ui_next"; color: Theme.good }
        Label { id: rate; x: (parent.width - width) / 2; y: 196; size: Theme.large; color: Theme.highlight }
        Side { id: gain; x: parent.width - width - 60; y: 40; textId: Texts.ChangerGain; icon.sprite: window.sprite; amount.color: Theme.good }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 556
        spacing: 14

        ActionButton { id: one; width: 150; color: Theme.raised; label.text: "1" }
        IconButton { id: less; width: 126; height: Theme.buttonHeight; color: Theme.blue; sprite: "ui_minus" }
        Well {
            width: 316; height: Theme.buttonHeight

            Label { id: chosen; anchors { fill: parent; margins: 12 } size: Theme.title }
        }
        IconButton { id: more; width: 126; height: Theme.buttonHeight; color: Theme.blue; sprite: "ui_plus" }
        ActionButton { id: all; width: 150; color: Theme.raised; textId: Texts.Max }
    }
    Item { id: cancelHolder; anchors.bottom: parent.bottom; width: 340; height: 132 }
    Item { id: confirmHolder; anchors { right: parent.right; bottom: parent.bottom } width: parent.width - 360; height: 132 }
}
