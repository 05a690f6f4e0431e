import QtQuick
import Tireless

UIPopupPvP {
    id: popup

    component Tab: UIPopupPvP_MenuButton {
        property alias textId: face.textId

        name: face.label; tapFocus: face.selection

        // A locked lobby chooses no tab.
        TabFace { id: face; selection.visible: parent.tap === Type_PvPTab.Battle; label.color: selection.visible ? Theme.text : Theme.muted }
    }

    anchors.fill: parent
    pvpLock: lock; pvpLockInfo: lock.label; list: board.list; myInfo: mine; myRankEmpty: board.emptyMark

    PopupWindow {
        titleId: Texts.PvPTitle
        sprite: "menu_pvp"
        windowWidth: 1040
        windowHeight: 1700
        corner: [
            UIPopupPvP_CloseButton { id: close; CloseFace {} },
            UIPopupPvP_HelpButton { x: -130; CloseFace { color: Theme.blue; sprite: "ui_help" } }
        ]

        TabRow {
            Tab { objectName: "BattleTab"; tap: Type_PvPTab.Battle; linkWindow: battle; textId: Texts.ModeTabBattle }
            Tab { objectName: "TokenShopTab"; tap: Type_PvPTab.Shop; linkWindow: shop; textId: Texts.MainTabShop }
        }
        ModeHolding { y: 128; width: 190; autoView: true; autoViewItemType: Type_Item.Ticket_PvP }
        ModeHolding { x: 202; y: 128; width: 320; autoView: true; autoViewItemType: Type_Item.PvPToken }
        // Outside the battle page, so that its countdown goes on under the shop tab.
        UIPopupPvP_RefreshButton {
            x: parent.width - width; y: 112; width: 320; height: 98
            enable: ready; disable: waiting; seconds: countdown

            ActionButton {
                anchors.fill: parent
                visible: battle.visible && !lock.visible
                color: waiting.visible ? Theme.disabled : Theme.blue

                Icon { x: 26; y: 18; width: 54; height: 54; sprite: "ui_refresh" }
                Label { id: ready; x: 86; width: 214; height: 90; textId: Texts.PvPRefresh }
                Item {
                    id: waiting

                    Label { id: countdown; x: 86; width: 214; height: 90; size: 42 }
                }
            }
        }
        Item {
            id: battle
            anchors { fill: parent; topMargin: 224 }

            Well {
                width: parent.width
                height: 470
                visible: !first.visible

                StateNote { sprite: "menu_pvp"; textId: Texts.PvPNoOpponent }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                PvPOpponentSlot { id: first; index: 0 }
                PvPOpponentSlot { index: 1 }
                PvPOpponentSlot { index: 2 }
            }
            Item {
                width: parent.width
                height: 470

                LockCover {
                    id: lock
                    color: Theme.well
                    label.size: Theme.large

                    Icon { anchors.centerIn: parent; width: 420; height: 420; sprite: "menu_pvp"; opacity: 0.1 }
                }
            }
            RankBoard {
                id: board
                anchors { fill: parent; topMargin: 488 }

                PvPRankRow { id: mine; visible: false }
            }
        }
        Item {
            id: shop
            anchors.fill: battle
            visible: false

            ModeBanner { color: "#b07a28"; sprite: "icon_pvp_token"; titleId: Texts.PvPToken; textId: Texts.PvPTokenHelp }
            List {
                id: offers
                anchors { fill: parent; topMargin: 416 }
                columns: 2

                Repeater {
                    model: popup.tradeCount

                    UIPopupPvP_TradeButton {
                        required property int index

                        width: offers.cellWidth
                        height: (offers.height - 54) / 3
                        tradeID: index
                        icon: offer.icon; amount: offer.amount; itemName: offer.itemName; costInfo: offer.cost

                        TradeFace { id: offer }
                    }
                }
            }
        }
    }
}
