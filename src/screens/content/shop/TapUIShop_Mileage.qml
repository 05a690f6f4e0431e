import QtQuick
import Tireless

UIBase {
    component MileageCard: UIShop_MileageItemButton {
        width: 332
        height: 368
        productName: tile.name; icon: tile.icon; value: amount; costInfo: price

        ShopTile { id: tile; tint: Theme.purple }
        Label { id: amount; x: 14; y: tile.amountY; width: parent.width - 28; height: 54; size: Theme.large }
        ShopTileButton {
            id: buy

            Cost { id: price; anchors.horizontalCenter: parent.horizontalCenter; y: 19; height: 54; size: 36 }
        }
    }

    anchors.fill: parent

    UIShop_MileageInfo {
        costInfo: balance

        Cost { id: balance; y: 4; width: 340; height: 62; size: 36 }
    }
    Caption { x: 360; y: 4; width: parent.width - 370; height: 62; align: Qt.AlignRight; textId: Texts.ShopMileageHint }
    List {
        anchors { fill: parent; topMargin: 82 }
        columns: 3

        MileageCard { shopID: 22 }
        MileageCard { shopID: 23 }
        MileageCard { shopID: 24 }
        MileageCard { shopID: 25 }
        MileageCard { shopID: 26 }
        MileageCard { shopID: 27 }
    }
}
