import QtQuick
import Tireless

// A package as a banner, at least 880 wide: its picture, its contents and its price.
UIShop_PackageItemButton {
    id: card

    property alias art: picture.sprite
    property color tint: Theme.purple
    property alias limitId: limit.textId
    readonly property real artWidth: width - 790

    width: parent.width
    height: 262
    productName: heading; mileage: bonus.label; button: buy
    purchaseCost: buy.label; purchaseButton: buy.label; purchaseCompleteButton: soldOut

    Card { anchors.fill: parent; color: Qt.darker(card.tint, 1.3); shade: Qt.darker(card.tint, 3); light: 0.35 }
    Icon { anchors.centerIn: picture; width: Math.min(250, card.artWidth + 24); height: width; sprite: "fx_rays"; color: Qt.lighter(card.tint, 1.6) }
    Icon { id: picture; x: 18; y: 20; width: card.artWidth - 16; height: 216 }
    Label { id: heading; x: card.artWidth + 12; y: 16; width: 440; height: 54; size: Theme.large; align: Qt.AlignLeft }
    Label { id: limit; x: heading.x; y: 68; width: 440; height: 36; size: Theme.small; color: Theme.highlight; align: Qt.AlignLeft; textId: Texts.ShopOnce }
    UIPopup_ShoDetail_OpenButton {
        objectName: "contents"
        x: heading.x; y: 112; width: cells.width; height: 128
        shopID: card.shopID

        Row {
            id: cells
            spacing: 8

            Repeater { model: 4; ItemCell { width: 128 } }
        }
    }
    UIPopup_ShoDetail_OpenButton {
        x: parent.width - 82; y: 16; width: 66; height: 66
        shopID: card.shopID

        Icon { anchors.fill: parent; sprite: "ui_info" }
    }
    ShopMileageBonus { id: bonus; x: buy.x - 8; y: 26; width: 146 }
    ActionButton {
        id: buy
        x: parent.width - width - 16; y: 118; width: 214
        color: Theme.green

        Panel {
            id: soldOut
            anchors.fill: parent
            color: Theme.disabled; radius: 26; lip: 10

            Label { anchors { fill: parent; margins: 14; topMargin: 6 } textId: Texts.ShopBought }
        }
    }
}
