import QtQuick
import Tireless

UIBase {
    component DailyCard: ShopPackageCard { limitId: Texts.ShopOnceADay }

    anchors.fill: parent

    List {
        anchors.fill: parent

        DailyCard { shopID: 17; art: "icon_shop_daily"; tint: Theme.blue }
        DailyCard { shopID: 18; art: "icon_monster_mimic"; tint: "#f2a23c" }
        DailyCard { shopID: 19; art: "icon_monster_dragon"; tint: "#e85a4f" }
        DailyCard { shopID: 20; art: "icon_awakening_stone"; tint: Theme.purple }
        DailyCard { shopID: 21; art: "icon_pet_fox"; tint: Theme.green }
    }
}
