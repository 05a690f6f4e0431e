import QtQuick
import Tireless

UIInventoryInbox {
    id: page

    anchors.fill: parent

    PageHeader { id: header; itemType: Type_Item.Diamond; hintId: Texts.StorageHint }
    List {
        id: slots
        anchors { fill: parent; topMargin: header.height }
        columns: 2

        Repeater {
            model: page.slotCount

            UIInventoryInbox_Slot {
                id: slot

                required property int index

                width: slots.cellWidth
                height: Math.max(288, Math.min(340, (slots.height - 52) / 3))
                slotIndex: index
                levelLock: levelCover; levelLockInfo: needed; diamondLock: diamondCover
                empty: vacant; inventoryItem: cell; stat1: mainStat; stat2: powerStat

                Card { anchors.fill: parent }
                Well {
                    id: vacant
                    anchors.fill: cell

                    Icon { anchors { fill: parent; margins: 36 } sprite: "tab_inventory"; grey: true; opacity: 0.3 }
                    Caption { x: parent.width; width: slot.width - 200; height: parent.height; size: Theme.body; textId: Texts.StorageEmpty }
                }
                EquipmentCell { id: cell; x: 16; y: (slot.height - 114 - height) / 2 + 6; width: 160; copies: false; enabled: false; visible: false }
                Column {
                    x: 192; y: cell.y + 2; width: parent.width - 208

                    EquipmentStatLine { id: mainStat; stacked: true; size: 30 }
                    EquipmentStatLine { id: powerStat; stacked: true; size: 30 }
                }
                Item {
                    // Far enough from the edge that a cover hides all of the buttons' hit area.
                    x: 16; y: parent.height - height - 22; width: parent.width - 32; height: 84

                    UIInventoryInbox_Slot_EquipButton {
                        id: store
                        anchors.fill: parent

                        EquipFace { textId: Texts.StoragePlace; label.size: Theme.body }
                    }
                    UIInventoryInbox_Slot_UnequipButton {
                        id: takeOut
                        anchors.fill: parent

                        EquipFace { worn: true; textId: Texts.StorageTakeOut; label.size: Theme.body }
                    }
                }
                Card {
                    id: diamondCover
                    anchors.fill: parent
                    color: Theme.window; blocks: true; visible: false

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: (unlock.y - height) / 2 + 4; width: 100; height: 100; sprite: "ui_unlock" }
                    UIInventoryInbox_Slot_UnlockButton {
                        id: unlock
                        anchors { bottom: parent.bottom; bottomMargin: 22; horizontalCenter: parent.horizontalCenter }
                        width: 320; height: 132
                        costInfo: buy.cost

                        CostButton { id: buy; anchors.fill: parent; textId: Texts.StorageUnlock }
                    }
                }
                Card {
                    id: levelCover
                    anchors.fill: parent
                    color: Theme.window; blocks: true; visible: false

                    Icon { anchors { centerIn: parent; verticalCenterOffset: -36 } width: 100; height: 100; sprite: "ui_lock" }
                    Label { id: needed; anchors { centerIn: parent; verticalCenterOffset: 56 } width: parent.width - 40; color: Theme.muted }
                }
            }
        }
    }
}
