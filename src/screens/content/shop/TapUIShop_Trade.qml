import QtQuick
import Tireless

// Offer no other kinds here: a pair without a rate of its own costs a flat 100, at which gold would buy diamonds.
UIBase {
    component Source: UIShop_TradeBaseItem {
        width: 256
        height: 104
        icon: picture; value: owned; selection: face.selection; chosenName: payment

        TabFace { id: face }
        Icon { id: picture; x: 6; y: 16; width: 72; height: 72 }
        Label { id: owned; x: 80; y: 10; width: 162; height: 80; size: 32; align: Qt.AlignRight; wrap: true }
    }
    component Offer: UIShop_TradeItem {
        required property int modelData

        width: 504
        itemType: modelData
        icon: offer.icon; itemName: offer.itemName; value: offer.amount; costInfo: offer.cost

        TradeFace { id: offer }
    }

    anchors.fill: parent

    Caption { id: give; x: 8; height: 36; textId: Texts.ShopTradeGive }
    Label { id: payment; x: give.width + 24; height: 36; size: 30; color: Theme.highlight }
    Grid {
        y: 40
        columns: 4
        spacing: 8

        Source { itemType: Type_Item.Ticket_Gold }
        Source { itemType: Type_Item.Ticket_UpgradeStone }
        Source { itemType: Type_Item.Ticket_Dice }
        Source { itemType: Type_Item.Ticket_Meat }
        Source { itemType: Type_Item.Ticket_DarkArmory }
        Source { itemType: Type_Item.SkillBook }
        Source { itemType: Type_Item.PetSoul }
        Source { itemType: Type_Item.Diamond }
    }
    Caption { x: 8; y: 260; height: 36; textId: Texts.ShopTradeGet }
    List {
        id: offers
        anchors { fill: parent; topMargin: 298 }
        columns: 2

        Repeater {
            model: [Type_Item.Diamond, Type_Item.Ticket_Gold, Type_Item.Ticket_UpgradeStone, Type_Item.Ticket_Dice,
                    Type_Item.Ticket_Meat, Type_Item.Ticket_DarkArmory]

            Offer { height: (offers.height - 52) / 3 }
        }
    }
}
