import QtQuick
import Tireless

UIBase {
    component MileageCard: UIShop_MileageItemButton {
        required property int modelData

        width: 332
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
        id: products
        anchors { fill: parent; topMargin: 82 }
        columns: 3

        Repeater {
            model: [22, 23, 24, 25, 26, 27]

            MileageCard { shopID: modelData; height: (products.height - 44) / 2 }
        }
    }
}
