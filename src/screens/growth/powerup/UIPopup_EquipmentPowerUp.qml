import QtQuick
import Tireless

UIPopup_EquipmentPowerUp {
    component Change: Item {
        property alias now: before
        property alias next: after
        property real size: Theme.large

        width: parent.width
        height: size + 14

        Label { id: before; width: parent.width / 2 - 44; height: parent.height; size: parent.size; align: Qt.AlignRight }
        Icon { anchors.centerIn: parent; width: 34; height: 34; sprite: "ui_next"; color: Theme.good }
        Label { id: after; x: parent.width / 2 + 44; width: before.width; height: parent.height; size: parent.size; color: Theme.good; align: Qt.AlignLeft }
    }

    anchors.fill: parent
    equipmentItem: cell; title: itemName; stat1: mainStat; stat2: powerStat

    PopupWindow {
        titleId: Texts.PowerUpTitle
        sprite: "icon_anvil"
        windowHeight: 1350

        Cost { width: 450; height: 60; autoView: true; autoViewItemType: Type_Item.Anvil }
        Cost { anchors.right: parent.right; width: 450; height: 60; autoView: true; autoViewItemType: Type_Item.UpgradeStone }
        Well {
            y: 76; width: parent.width; height: 470
            clip: true

            Rays { anchors.centerIn: cell; width: 860; opacity: 0.55 }
            EquipmentCell { id: cell; anchors.horizontalCenter: parent.horizontalCenter; y: 44; width: 320; copies: false; enabled: false }
            Label { id: itemName; y: 384; width: parent.width; height: 60; size: Theme.large }
        }
        Card {
            y: 562; width: parent.width; height: 170

            EquipmentStatLine { id: mainStat; x: 28; y: 20; width: parent.width - 56; size: 36 }
            Divider { x: 28; y: 82; width: parent.width - 56 }
            EquipmentStatLine { id: powerStat; x: 28; y: 100; width: parent.width - 56; size: 36 }
        }
        Item {
            id: steps
            anchors { fill: parent; topMargin: 748 }

            Well { width: parent.width; height: grown.visible ? parent.height : 256 }
            Item { id: action; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 460; height: 140 }
            UIPopup_EquipmentPowerUp_LevelUp {
                id: levelStep
                anchors.fill: parent
                slider: bought; level: levelNow; maxLevel: levelCap; levelUpButton: levelUp

                Caption { y: 28; width: parent.width; size: 32; textId: Texts.PowerUpLevelHint }
                Label { id: levelNow; x: 48; y: 94; height: 60; size: Theme.title }
                Label { id: levelCap; x: parent.width - width - 48; y: 100; height: 54; size: 38; color: Theme.highlight }
                Bar { id: bought; x: 40; y: 166; width: parent.width - 80; height: 48 }
                UIPopup_EquipmentPowerUp_LevelUpButton {
                    id: levelUp
                    x: action.x; y: action.y; width: action.width; height: action.height
                    costInfo: buyLevel.cost; fxTarget: cell

                    CostButton { id: buyLevel; anchors.fill: parent; textId: Texts.LevelUp }
                }
            }
            UIPopup_EquipmentPowerUp_PowerUp {
                id: powerStep
                anchors.fill: parent
                power: powers.now; nextPower: powers.next; maxLevel: caps.now; nextMaxLevel: caps.next
                rateValue: chance; maxPowerLevel: grown

                Change { id: powers; y: 24; size: 48 }
                Change { id: caps; y: 98; size: 36 }
                Label { id: chance; y: 172; width: parent.width; height: 56; size: 38; color: Theme.highlight }
            }
            UIPopup_EquipmentPowerUp_PowerUpButton {
                id: powerUp
                anchors.fill: action
                costInfo: buyPower.cost

                CostButton { id: buyPower; anchors.fill: parent; textId: Texts.PowerUpAction }
            }
            UIPopup_EquipmentPowerUp_PowerMaxLevelUp {
                id: capStep
                anchors.fill: parent
                maxLevel: limits.now; nextMaxLevel: limits.next

                Change { id: limits; y: 56; size: Theme.title }
                Caption { x: 20; y: 160; width: parent.width - 40; size: 32; textId: Texts.PowerUpCapHint }
            }
            UIPopup_EquipmentPowerUp_PowerMaxLevelUpButton {
                id: raiseCap
                anchors.fill: action
                slider: held; needValue: held.label

                ActionButton {
                    anchors.fill: parent
                    color: Theme.gold; textId: Texts.PowerUpCapAction; label.anchors.bottomMargin: 72; label.size: Theme.body

                    CopiesBar { id: held; x: 14; y: parent.height - 69; width: parent.width - 28; height: 48 }
                }
            }
            Item {
                id: grown
                anchors.fill: parent
                visible: false

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 64; width: 190; height: 190; sprite: "ui_crown" }
                Label { y: 280; width: parent.width; size: Theme.title; color: Theme.highlight; textId: Texts.PowerUpComplete }
            }
        }
    }
}
