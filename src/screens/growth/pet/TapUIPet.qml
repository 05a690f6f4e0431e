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
        spacing: 14

        UIPet_GroupButton {
            width: 200
            height: 144
            number: groupFace.number

            GroupFace { id: groupFace }
        }
        Repeater {
            model: 3

            UIPetItem_Slot {
                required property int index

                width: 200
                height: (page.height - 220) / 3
                slotIndex: index + 1; petItem: occupant; empty: vacant

                Well {
                    id: vacant
                    anchors.fill: parent
                    radius: occupant.plate.radius

                    Icon { anchors.centerIn: parent; width: 110; height: 110; sprite: "tab_pet"; grey: true; opacity: 0.25 }
                }
                PetCell { id: occupant; anchors.fill: parent; copies: false; enabled: false }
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

                Item {
                    id: options
                    anchors.fill: cell.plate

                    CellShade { anchors.fill: parent; color: "#b810141f"; padlock.visible: false; visible: true }
                    CellFrame { anchors.fill: parent; visible: true }
                    UIPetItem_DetailButton {
                        x: 14; y: parent.height / 2 - 108; width: parent.width - 28; height: 90

                        ActionButton { anchors.fill: parent; textId: Texts.PetDetail; label.size: Theme.body }
                    }
                    UIPetItem_PlaceButton {
                        id: place
                        x: 14; y: parent.height / 2 + 18; width: parent.width - 28; height: 90

                        ActionButton { anchors.fill: parent; color: Theme.green; textId: Texts.PetPlace; label.size: Theme.body }
                    }
                    UIPetItem_ReturnButton {
                        anchors.fill: place

                        ActionButton { anchors.fill: parent; color: Theme.raised; textId: Texts.PetReturn; label.size: Theme.body }
                    }
                }
            }
        }
    }
    PageCover { id: cover; sprite: "icon_pet_fox"; teaserId: Texts.TeaserPets }
}
