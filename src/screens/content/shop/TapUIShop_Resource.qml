import QtQuick
import Tireless

UIBase {
    anchors.fill: parent

    List {
        anchors.fill: parent
        columns: 3

        ShopGiftCard { shopID: 6; advert: false; notices: [Type_Notice.Shop_Free_Resource01] }
        ShopGiftCard { shopID: 7; notices: [Type_Notice.Shop_Free_Resource02] }
        ShopGiftCard { shopID: 8; notices: [Type_Notice.Shop_Free_Resource03] }
        ShopResourceCard { shopID: 0 }
        ShopResourceCard { shopID: 1 }
        ShopResourceCard { shopID: 2 }
        ShopResourceCard { shopID: 3 }
        ShopResourceCard { shopID: 4 }
        ShopResourceCard { shopID: 5 }
    }
}
