import QtQuick
import Tireless

UIComponent {
    anchors.fill: parent

    Card { id: loadout; width: parent.width; height: 172 }
    UISkill_GroupButton {
        x: 14; y: 12; width: 200; height: 144
        number: groupFace.number

        GroupFace { id: groupFace }
    }
    Row {
        x: 214 + (parent.width - 214 - width) / 2
        y: 12
        spacing: 18

        Repeater {
            model: 8

            SkillSlot {
                required property int index

                slotIndex: index + 1
            }
        }
    }
    SkillSelection { anchors { fill: parent; topMargin: loadout.height + 10; leftMargin: grid.width + 12 } }
    UISkillItemList {
        id: grid
        anchors { top: parent.top; bottom: parent.bottom; topMargin: loadout.height + 10 }
        width: 460

        List {
            id: list
            anchors.fill: parent
            columns: 3

            Repeater {
                model: grid.cellCount

                SkillCell { width: list.cellWidth }
            }
        }
    }
}
