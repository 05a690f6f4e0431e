import QtQuick
import Tireless

UIGachaPanel_Pet {
    component Prize: Icon {
        // From the middle of the banner.
        property real across
        property real down

        anchors { centerIn: parent; horizontalCenterOffset: across; verticalCenterOffset: down }
        height: width
    }

    anchors.fill: parent
    lock: cover; lockInfo: cover.label

    UIGachaPanel {
        objectName: "PetGacha"
        anchors.fill: parent
        gachaType: Type_Gacha.Pet
        freeOneButton: buttons.free; oneButton: buttons.one; tenButton: buttons.ten; gachaRateButton: rates

        Panel {
            anchors { fill: parent; bottomMargin: buttons.height + Theme.gap }
            color: "#3aa6d8"; shade: "#262a6b"; radius: 28; light: 0.35
            clip: true

            Rays { anchors.centerIn: parent; width: 1150; color: "white"; opacity: 0.55 }
            Prize { across: -385; down: -80; width: 190; sprite: "icon_pet_owl" }
            Prize { across: 385; down: -80; width: 190; sprite: "icon_pet_penguin" }
            Prize { across: -235; down: -10; width: 290; sprite: "icon_pet_rhino" }
            Prize { across: 235; down: -10; width: 290; sprite: "icon_pet_griffin" }
            Prize { across: -385; down: 130; width: 220; sprite: "icon_pet_fox" }
            Prize { across: 385; down: 130; width: 220; sprite: "icon_pet_cat" }
            Prize { down: 30; width: 400; sprite: "icon_pet_drake" }
            Label { x: 28; y: 20; size: 60; textId: Texts.GachaPet }
            Label { x: 28; y: parent.height - 78; width: parent.width - 56; height: 50; textId: Texts.GachaPetHint }
        }
        Cost { x: rates.x - width - Theme.gap; y: 36; width: 300; height: 58; autoView: true; autoViewItemType: Type_Item.Diamond }
        UIGachaPanel_GachaRateButton {
            id: rates
            x: parent.width - 122; y: 18; width: 104; height: 104

            IconButton { sprite: "ui_percent" }
        }
        GachaButtons { id: buttons; anchors.bottom: parent.bottom; width: parent.width; freeNotice: Type_Notice.Gacha_Free_Pet }
    }
    PageCover { id: cover; sprite: "icon_pet_drake"; teaserId: Texts.TeaserPets }
}
