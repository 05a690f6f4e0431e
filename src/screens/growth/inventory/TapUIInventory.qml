import QtQuick
import Tireless

UIInventoryList {
    id: page

    anchors.fill: parent
    scrollView: items; lock: ringLock; lockInfo: ringLock.label
    // The chosen cell comes into view with most of the row above it.
    slotHeight: 150
    checkHeight: items.content.height + 2 * items.padding - items.viewHeight

    InventorySelection { id: selected; width: parent.width }
    UIInventoryTotalLevelInfo {
        id: collection
        y: selected.height + 10
        width: parent.width
        height: 112
        levelText: collectionLevel; levelValueText: bonus; amountText: gathered; amountSlider: progress

        Card { anchors.fill: parent }
        UIInventoryTotalLevelInfo_HelpButton {
            id: help
            x: 16; y: 12; width: 84; height: 86
            helpId: Texts.InventoryCollectionHelp

            IconButton { anchors.fill: parent; sprite: "ui_help" }
        }
        Row {
            x: 118; y: 12
            spacing: 12

            Label { height: 42; size: 32; textId: Texts.InventoryCollection }
            Label { id: collectionLevel; height: 42; size: 32; color: Theme.highlight }
        }
        Label { id: bonus; x: 400; y: 12; width: 384; height: 42; size: 30; color: Theme.good; align: Qt.AlignRight }
        Bar { id: progress; x: 116; y: 58; width: 670; height: 38; color: Theme.purple }
        Label { id: gathered; anchors.fill: progress; size: Theme.small }
        UIInventoryTotalLevelInfo_AllSumButton {
            id: mergeAll
            x: parent.width - width - 14; y: 10; width: 230; height: 90

            ActionButton { anchors.fill: parent; color: Theme.purple; textId: Texts.InventoryMergeAll; label.size: Theme.body }
        }
    }
    List {
        id: items
        anchors { fill: parent; topMargin: collection.y + collection.height + 10 }
        columns: 6

        Repeater {
            model: page.cellCount

            EquipmentCell { width: items.cellWidth }
        }
    }
    PageCover { id: ringLock; sprite: "icon_ring_21"; teaserId: Texts.TeaserRings; visible: false }
}
