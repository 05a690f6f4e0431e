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
    // The slots of the page shown, active or passive, spread evenly over the room beside the group button.
    Row {
        id: slots

        readonly property int shown: {
            let count = 0;
            for (let i = 0; i < children.length; ++i) count += children[i].visible && children[i].width > 0 ? 1 : 0;
            return count;
        }

        x: 214
        y: 12
        width: parent.width - x
        spacing: Math.max(0, (width - shown * 144) / (shown + 1))
        leftPadding: spacing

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
