import QtQuick
import Tireless

UIPopup_Equipments {
    component KindTab: UIPopup_Equipments_TapButton {
        property alias textId: face.textId

        width: (parent.width - 20) / 3
        height: 92
        name: face.label; tapFocus: face.selection

        TabFace { id: face }
    }

    anchors.fill: parent

    PopupWindow {
        titleId: Texts.StoragePick
        sprite: "tab_inventory"
        windowHeight: 1440
        closable: false

        Row {
            width: parent.width
            spacing: 10

            KindTab { objectName: "SwordTab"; tap: Type_Equipment.Sword; textId: Texts.Sword }
            KindTab { objectName: "ShieldTab"; tap: Type_Equipment.Shield; textId: Texts.Shield }
            KindTab { objectName: "RingTab"; tap: Type_Equipment.Ring; textId: Texts.Ring }
        }
        UIPopup_Equipments_List {
            id: owned
            anchors { fill: parent; topMargin: 110; bottomMargin: Theme.buttonHeight + 20 }

            List {
                id: rows
                anchors.fill: parent
                columns: 5
                emptyTextId: Texts.StorageNoneOwned

                Repeater {
                    model: owned.rowCount

                    UIPopup_Equipments_ItemButton {
                        width: rows.cellWidth
                        height: cell.height
                        inventoryItem: cell; placeMark: placed

                        EquipmentCell { id: cell; width: parent.width; enabled: false }
                        Pill {
                            id: placed
                            width: parent.width; height: width; radius: width * 0.15

                            Label { anchors { fill: parent; margins: 10 } size: 32; color: Theme.good; textId: Texts.StoragePlaced }
                        }
                    }
                }
            }
        }
        UIPopup_Equipments_CloseButton {
            id: cancel
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 380
            height: Theme.buttonHeight

            ActionButton { anchors.fill: parent; color: Theme.raised; textId: Texts.ChangerCancel }
        }
    }
}
