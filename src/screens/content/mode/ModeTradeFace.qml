import QtQuick
import Tireless

// An offer: the goods on the left, their name above the price on the right.
Card {
    property alias icon: picture
    property alias amount: count
    property alias itemName: goods
    property alias cost: buy.cost
    property alias limit: trades

    anchors.fill: parent

    Well {
        x: 14; y: 14; width: 170; height: parent.height - 33

        Icon { anchors.centerIn: picture; width: 170; height: 170; sprite: "fx_glow"; color: Theme.highlight; opacity: 0.35 }
        Icon { id: picture; x: 15; y: (parent.height - 184) / 2; width: 140; height: 140 }
        Label { id: count; x: 8; y: picture.y + 138; width: 154; height: 44; size: 38 }
    }
    Label { id: goods; x: 196; y: 12; width: parent.width - 210; height: buy.y - (trades.text === "" ? 18 : 52); size: 32; wrap: true }
    Caption { id: trades; x: 196; y: buy.y - 40; width: goods.width; height: 34 }
    CostButton { id: buy; x: 196; y: parent.height - 151; width: goods.width; color: Theme.green; textId: Texts.Trade }
}
