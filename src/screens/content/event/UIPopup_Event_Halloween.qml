import QtQuick
import Tireless

UIPopup_EventH {
    id: popup

    component Tab: UIPopup_EventH_TapButton {
        property alias textId: face.textId

        name: face.label; tapFocus: face.selection

        TabFace { id: face }
    }

    anchors.fill: parent
    endTimeInfo: ends

    PopupWindow {
        titleId: Texts.EventTitle
        sprite: "menu_event"
        windowWidth: 1040
        windowHeight: 1456
        corner: UIPopup_EventH_CloseButton { id: close; CloseFace {} }

        TabRow {
            Tab { objectName: "InfoTab"; tap: Type_Event_Halloween.Info; linkWindow: info; textId: Texts.EventTabInfo }
            Tab { objectName: "PlayTab"; tap: Type_Event_Halloween.Play; linkWindow: play; textId: Texts.ModeTabBattle }
            Tab { objectName: "TradeTab"; tap: Type_Event_Halloween.Trade; linkWindow: trade; textId: Texts.Trade }
            Tab { objectName: "EventShopTab"; tap: Type_Event_Halloween.Shop; linkWindow: shop; textId: Texts.MainTabShop }
        }
        Icon { x: 4; y: 120; width: 56; height: 56; sprite: "ui_clock" }
        Caption { id: ends; x: 74; y: 106; width: 420; height: 84; align: Qt.AlignLeft }
        ModeHolding { x: parent.width - 484; y: 116; width: 170; autoView: true; autoViewItemType: Type_Item.Ticket_Event }
        ModeHolding { x: parent.width - 302; y: 116; width: 302; autoView: true; autoViewItemType: Type_Item.Event_Pumpkin }

        EventInfoPage { id: info; anchors { fill: parent; topMargin: 204 } }
        UIPopup_EventH_Play {
            id: play
            anchors.fill: info
            visible: false
            list: board.list; myInfo: mine; myRankEmpty: board.emptyMark

            RankBoard {
                id: board
                anchors { fill: parent; bottomMargin: 164 }

                EventRankRow { id: mine; visible: false }
            }
            UIPopup_EventH_RewardInfoButton {
                anchors.bottom: parent.bottom
                width: 348
                height: 144

                ActionButton { anchors.fill: parent; textId: Texts.ModeRewardInfo }
            }
            UIPopup_EventH_EnterButton {
                anchors { bottom: parent.bottom; right: parent.right }
                width: 620
                height: 144

                ModeEnterFace { cover.visible: false }
            }
        }
        List {
            id: trade
            anchors.fill: info
            visible: false
            columns: 2

            Repeater {
                model: popup.tradeCount

                UIPopup_EventH_TradeButton {
                    required property int index

                    width: trade.cellWidth
                    height: 250
                    tradeID: index
                    icon: offer.icon; amount: offer.amount; itemName: offer.itemName; costInfo: offer.cost; limit: offer.limit

                    TradeFace { id: offer }
                }
            }
        }
        List {
            id: shop
            anchors.fill: info
            visible: false

            ShopPackageCard { shopID: 14; art: "icon_costume_head_royal"; tint: "#f2862e" }
            ShopPackageCard { shopID: 15; art: "icon_costume_weapon_royal"; tint: Theme.purple }
            ShopPackageCard { shopID: 16; art: "icon_costume_etc_angel"; tint: Theme.blue }
            ShopPackageCard { shopID: 17; art: "icon_shop_daily"; tint: Theme.green; limitId: Texts.ShopOnceADay }
        }
    }
}
