import QtQuick
import Tireless

UIPopup_Adventure {
    component Tab: UIPopup_Adventure_TapButton {
        property alias textId: face.textId

        name: face.label; tapFocus: face.selection

        TabFace { id: face }
    }
    component Heading: Label { x: 10; y: 416; width: parent.width - 20; height: 56; size: 36; align: Qt.AlignLeft }

    anchors.fill: parent

    PopupWindow {
        titleId: Texts.AdventureTitle
        sprite: "menu_adventure"
        windowWidth: 1040
        windowHeight: 1460
        corner: UIPopup_Adventure_CloseButton { id: close; CloseFace {} }

        TabRow {
            Tab { objectName: "DragonNestTab"; tap: Type_Adventure.DragonNest; linkWindow: nest; textId: Texts.DragonNest }
            Tab { objectName: "DarkArmoryTab"; tap: Type_Adventure.DarkArmory; linkWindow: armory; textId: Texts.DarkArmory }
        }
        UIPopup_Adventure_DN {
            id: nest
            anchors { fill: parent; topMargin: 112 }
            costInfo: nestTickets; contents: drops.content

            ModeBanner {
                color: "#b8452c"
                sprite: "icon_monster_dragon"
                titleId: Texts.DragonNest
                textId: Texts.AdventureNestHelp

                ModeHolding { id: nestTickets; x: parent.textX; y: 312 }
            }
            Heading { textId: Texts.AdventureDrops }
            List { id: drops; anchors { fill: parent; topMargin: 480; bottomMargin: 164 } columns: 6 }
            UIPopup_Adventure_DN_EnterButton {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 620
                height: 144
                stageLock: enterNest.cover; lockInfo: enterNest.cover.label

                ModeEnterFace { id: enterNest }
            }
        }
        UIPopup_Adventure_DA {
            id: armory
            anchors.fill: nest
            visible: false
            ticketCostInfo: armoryTickets; anvilCostInfo: anvils

            ModeBanner {
                color: "#6a4aa8"
                sprite: "icon_monster_rockgolem"
                titleId: Texts.DarkArmory
                textId: Texts.AdventureArmoryHelp

                ModeHolding { id: armoryTickets; x: parent.textX; y: 312; width: 190 }
                ModeHolding { id: anvils; x: parent.textX + 202; y: 312; width: 336 }
            }
            Heading { textId: Texts.AdventurePowerUp }
            List {
                anchors { fill: parent; topMargin: 480; bottomMargin: 164 }
                columns: 6
                spacing: 10

                Repeater {
                    model: armory.itemCount

                    UIPopup_Adventure_DA_ItemButton {
                        required property int index

                        width: 151
                        height: 151
                        itemID: index

                        EquipmentCell { width: 151; copies: false }
                    }
                }
            }
            UIPopup_Adventure_DA_FastButton {
                anchors.bottom: parent.bottom
                width: 348
                height: 144
                costInfo: sweep.cost

                CostButton { id: sweep; anchors.fill: parent; color: Theme.blue; textId: Texts.ModeSweep }
            }
            UIPopup_Adventure_DA_EnterButton {
                anchors { bottom: parent.bottom; right: parent.right }
                width: 620
                height: 144
                stageLock: enterArmory.cover; lockInfo: enterArmory.cover.label

                ModeEnterFace { id: enterArmory }
            }
        }
    }
}
