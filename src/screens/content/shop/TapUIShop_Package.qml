import QtQuick
import Tireless

UIBase {
    anchors.fill: parent

    List {
        anchors.fill: parent

        ShopPackageCard { shopID: 10; art: "icon_shop_package"; tint: "#f2a23c" }
        ShopPackageCard { shopID: 9; art: "icon_adremove"; tint: Theme.blue }
        ShopPackageCard { shopID: 11; art: "world_beach"; tint: "#2fb8a6" }
        ShopPackageCard { shopID: 12; art: "icon_pet_drake"; tint: Theme.green }
        ShopPackageCard { shopID: 13; art: "icon_anvil"; tint: "#e8703f" }
        ShopPackageCard { shopID: 14; art: "icon_costume_head_royal"; tint: Theme.purple }
        ShopPackageCard { shopID: 15; art: "icon_costume_weapon_royal"; tint: "#d9568f" }
        ShopPackageCard { shopID: 16; art: "icon_costume_etc_angel"; tint: "#5ab4f0" }
    }
}
