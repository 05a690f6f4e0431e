import QtQuick
import Tireless

// A player's card and name, over the hero and what the hero wears.
Item {
    property alias userCard: card
    property alias userName: nickname
    property alias preview: figure

    component Slot: Well {
        property alias sprite: ghost.sprite

        width: 150
        height: 150
        radius: 22

        Icon { id: ghost; anchors { fill: parent; margins: 36 } grey: true; opacity: 0.2 }
    }

    width: 984
    height: 760

    Card { width: parent.width; height: 164 }
    UserCard { id: card; x: 28; y: 10; width: 132 }
    Label { id: nickname; x: 190; y: 40; width: 620; height: 80; size: Theme.title; align: Qt.AlignLeft; literal: true }
    Card {
        y: 178; width: 494; height: 582
        color: "#4a86d8"; shade: "#1f2f63"; light: 0.35

        Rays { anchors.centerIn: parent; width: 490; color: "#bfe3ff"; opacity: 0.55 }
        ModelPreview { id: figure; anchors.centerIn: parent; width: 576; headroom: true }
    }
    Column {
        x: 514; y: 178
        spacing: 10

        Caption { height: 40; size: 30; textId: Texts.Equipment }
        Row {
            spacing: 10

            Repeater { model: 3; Slot { sprite: "tab_inventory"; EquipmentCell { width: 150; copies: false } } }
        }
        Caption { height: 52; size: 30; align: Qt.AlignLeft | Qt.AlignBottom; textId: Texts.MainTabCostume }
        Grid {
            columns: 3
            spacing: 10

            Repeater { model: 5; Slot { sprite: "tab_costume"; CostumeCell { width: 150 } } }
        }
    }
}
