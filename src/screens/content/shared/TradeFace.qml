import QtQuick
import Tireless

// An offer: the goods on the left, their name above the price on the right.
Card {
    id: face

    property alias icon: picture
    property alias amount: count
    property alias itemName: goods
    property alias cost: price
    property alias limit: trades
    readonly property real pictureSize: Math.min(140, height - 70)

    anchors.fill: parent

    Well {
        x: 14; y: 13; width: 164; height: face.height - 31

        Icon { anchors.centerIn: picture; width: face.pictureSize * 1.2; height: width; sprite: "fx_glow"; color: Qt.rgba(Theme.highlight.r, Theme.highlight.g, Theme.highlight.b, 0.35) }
        Icon { id: picture; x: (164 - width) / 2; y: (parent.height - height - 36) / 2; width: face.pictureSize; height: width }
        Label { id: count; x: 8; y: picture.y + picture.height - 4; width: 148; height: 40 }
    }
    Label { id: goods; x: 190; y: 10; width: parent.width - 204; height: trade.y - (trades.text === "" ? 14 : 50); size: 32; wrap: true }
    Caption { id: trades; x: 190; y: trade.y - 40; width: goods.width; height: 34 }
    ActionButton {
        id: trade
        x: 190; y: parent.height - height - 18; width: goods.width; height: 92
        color: Theme.green

        Cost { id: price; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: parent.width - 40; height: 52 }
    }
}
