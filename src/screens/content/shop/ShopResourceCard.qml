import QtQuick
import Tireless

UIShop_ResourceItemButton {
    width: 332
    height: 430
    productName: tile.name; icon: tile.icon; mileageValue: bonus.label; purchaseCost: buy.label
    productValue1: plain; productValue2: first; productValueAdd: extra; event: doubled; normal: plain

    ShopTile { id: tile }
    ShopMileageBonus { id: bonus; x: parent.width - width - 12; y: tile.amountY - 48 }
    Label { id: plain; x: 14; y: tile.amountY; width: parent.width - 28; height: 54; size: Theme.large }
    Item {
        id: doubled
        anchors.fill: parent

        Panel {
            x: 10; y: 62; width: 116; height: 56
            rotation: -8; radius: 14; color: Theme.red; border: "white"

            Label { anchors.fill: parent; size: 36; text: "1+1" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: tile.amountY
            spacing: 8

            Label { id: first; height: 54; size: 36 }
            Label { id: extra; height: 54; size: 32; color: Theme.highlight }
        }
    }
    ShopTileButton { id: buy }
}
