import QtQuick
import Tireless

UICostumeList {
    id: page

    component StatLine: Item {
        property alias name: nameText
        property alias value: valueText

        width: parent.width
        height: 78

        Caption { id: nameText; width: parent.width; height: 36; size: 30 }
        Label { id: valueText; y: 34; width: parent.width; height: 44; size: 38; color: Theme.good }
    }

    anchors.fill: parent
    content: cells.content

    UICostumeSelectionInfo {
        width: 396
        height: parent.height
        costumeItem: shown; costInfos: price
        stat1Name: first.name; stat1Value: first.value; stat2Name: second.name; stat2Value: second.value

        Card { anchors.fill: parent }
        Item {
            id: showcase
            width: parent.width
            height: parent.height - 544

            Rays { anchors.centerIn: parent; width: Math.min(parent.width, parent.height + 20); opacity: 0.6 }
            CostumeCell { id: shown; anchors.centerIn: parent; width: Math.min(300, parent.height - 80); enabled: false }
        }
        Well {
            id: effects
            x: 18; y: showcase.height; width: parent.width - 36; height: 234

            Label { y: 8; width: parent.width; height: 44; size: 32; color: Theme.highlight; textId: Texts.OwnEffect }
            Column {
                x: 12; y: 58; width: parent.width - 24
                spacing: 6

                StatLine { id: first }
                StatLine { id: second }
            }
        }
        Item {
            x: 18; y: effects.y + effects.height; width: effects.width; height: 172

            Column {
                id: price
                anchors.centerIn: parent
                spacing: 10

                Cost { width: effects.width; height: 66; size: 36 }
                Cost { width: effects.width; height: 66; size: 36 }
            }
            Caption { anchors.fill: parent; size: 30; textId: Texts.CostumeOwnedHint; visible: wear.visible }
        }
        UICostume_EquipButton {
            id: wear
            x: 18; y: parent.height - height - 22; width: effects.width; height: Theme.buttonHeight

            EquipFace { worn: wear.worn }
        }
        UICostume_PurchaseButton {
            anchors.fill: wear

            ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.CostumeBuy }
        }
    }
    List {
        id: cells
        anchors { fill: parent; leftMargin: 410 }
        columns: 3
        spacing: 14
        padding: 18

        Repeater {
            model: page.cellCount

            CostumeCell { width: cells.cellWidth; height: (cells.height - 78) / 4 }
        }
    }
}
