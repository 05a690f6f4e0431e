import QtQuick
import Tireless

UIPet {
    id: page

    anchors.fill: parent
    petItemContent: list; lock: cover; lockInfo: cover.label

    Card { width: 228; height: parent.height }
    Column {
        x: 14
        y: 14
        spacing: (page.height - 34 - 150 - 3 * 200) / 3

        UIPet_GroupButton {
            width: 200
            height: 150
            number: groupFace.number

            GroupFace { id: groupFace }
        }
        Repeater {
            model: 3

            UIPetItem_Slot {
                required property int index

                width: 200
                height: 200
                slotIndex: index + 1; petItem: occupant; empty: vacant

                Well {
                    id: vacant
                    anchors.fill: parent
                    radius: occupant.radius

                    Icon { anchors.centerIn: parent; width: 110; height: 110; sprite: "tab_pet"; grey: true; opacity: 0.25 }
                }
                PetCell { id: occupant; width: 200; copies: false; enabled: false }
            }
        }
    }
    List {
        id: list
        anchors { fill: parent; leftMargin: 240 }
        columns: 4

        Repeater {
            model: page.cellCount

            PetCell {
                id: cell
                width: list.cellWidth
                height: (list.height - 2 * list.padding - 2 * list.spacing) / 3
                optionButton: options

                Panel {
                    id: options
                    anchors { fill: parent; margins: -4 }
                    color: "#a010141f"; shade: color; radius: cell.radius + 4; light: 0; border: "white"; borderWidth: 5

                    UIPetItem_DetailButton {
                        x: 14; y: parent.height / 2 - 118; width: parent.width - 28; height: 106

                        ActionButton { anchors.fill: parent; textId: Texts.PetDetail; label.size: Theme.body }
                    }
                    UIPetItem_PlaceButton {
                        id: place
                        x: 14; y: parent.height / 2 + 12; width: parent.width - 28; height: 106

                        ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.PetPlace; label.size: Theme.body }
                    }
                    UIPetItem_ReturnButton {
                        anchors.fill: place

                        ActionButton { anchors.fill: parent; color: Theme.red; textId: Texts.PetReturn; label.size: Theme.body }
                    }
                }
            }
        }
    }
    LockCover { id: cover; label.size: Theme.large }
}
