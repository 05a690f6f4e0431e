import QtQuick
import Tireless

UIComponent {
    anchors.fill: parent

    UISkill_GroupButton {
        width: 190
        height: 150
        number: groupFace.number

        GroupFace { id: groupFace }
    }
    Row {
        x: 190 + (parent.width - 190 - width) / 2 + 8
        spacing: 20

        Repeater {
            model: 8

            SkillSlot {
                required property int index

                slotIndex: index + 1
            }
        }
    }
    SkillSelection { anchors { fill: parent; topMargin: 166; leftMargin: grid.width + 12 } }
    UISkillItemList {
        id: grid
        anchors { top: parent.top; bottom: parent.bottom; topMargin: 166 }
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
