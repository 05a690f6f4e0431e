import QtQuick
import Tireless

UIShop_ResourceFreeItemButton {
    id: card

    property bool advert: true
    property alias notices: dot.checkTypes

    width: 332
    height: 380
    productName: tile.name; icon: tile.icon; value: amount; costInfo: claims; remainTime: wait

    ShopTile { id: tile; tint: "#2fb8a6" }
    Label { id: amount; x: 14; y: tile.amountY; width: parent.width - 28; height: 54; size: Theme.large }
    ShopTileButton {
        id: claim
        color: card.ready ? (card.advert ? Theme.blue : Theme.gold) : Theme.disabled

        Icon { x: 36; y: 14; width: 64; height: 64; sprite: "ui_video"; visible: card.advert }
        Label { x: 14; y: 14; width: 110; height: 64; textId: Texts.ShopFree; visible: !card.advert }
        Cost { id: claims; x: 130; y: 20; width: parent.width - 148; height: 52 }
        Label { id: wait; anchors.fill: claims; size: 32 }
        NoticeDot { id: dot }
    }
}
