import QtQuick
import Tireless

// The selected item with its stats and its buttons.
UIInventorySelectionInfo {
    height: 314
    inventoryItem: cell; title: itemName; statGroup1: plainStat; statGroup2: poweredStats; powerStat1: mainStat; powerStat2: powerStat

    Card { anchors.fill: parent }
    EquipmentCell { id: cell; x: 18; y: 16; width: 232; enabled: false }
    Label { id: itemName; x: 270; y: 10; width: 460; height: 54; size: 40; align: Qt.AlignLeft }
    Cost { x: parent.width - width - 14; y: 10; width: levelUp.width; height: 50; autoView: true; autoViewItemType: Type_Item.UpgradeStone }
    Well {
        id: stats
        x: 266; y: 68; width: parent.width - 280; height: 92

        EquipmentStatLine { id: plainStat; x: 20; y: 6; width: parent.width - 40; stacked: true }
        Column {
            id: poweredStats
            x: 20; y: 6; width: parent.width - 40

            EquipmentStatLine { id: mainStat }
            EquipmentStatLine { id: powerStat }
        }
    }
    UIInventorySelectionInfo_SumButton {
        id: merge
        x: 266; y: 170; width: 216; height: 130

        ActionButton { anchors.fill: parent; color: Theme.purple; textId: Texts.InventoryMerge }
    }
    UIInventorySelectionInfo_EquipButton {
        id: equip
        x: 494; y: 170; width: 220; height: 130

        EquipFace {
            worn: equip.worn
            dips: !worn
            textId: worn ? Texts.InventoryEquipped : Texts.GrowthEquip
            label.color: worn ? Theme.good : Theme.text
        }
    }
    UIInventorySelectionInfo_LevelUpButton {
        id: levelUp
        x: 726; y: 170; width: 308; height: 130
        costInfo: buy.cost; maxLevel: capped; fxTarget: cell; maxUpgradeButton: fullLevelUp

        CostButton { id: buy; anchors.fill: parent; textId: Texts.LevelUp }
        Panel {
            id: capped
            anchors.fill: parent
            color: Theme.disabled; radius: 26; lip: 10

            Label { anchors { fill: parent; bottomMargin: 8 } size: Theme.large; color: Theme.highlight; textId: Texts.Max }
        }
    }
    Caption { x: 500; y: 170; width: 528; height: 130; size: 30; wrap: true; textId: Texts.InventoryNotOwned; visible: !levelUp.visible }
    UIInventorySelectionInfo_FullLevelUpButton {
        id: fullLevelUp
        x: levelUp.x; y: 62; width: levelUp.width; height: 90

        ActionButton { anchors.fill: parent; textId: Texts.InventoryFullLevelUp; label.size: Theme.body }
    }
}
