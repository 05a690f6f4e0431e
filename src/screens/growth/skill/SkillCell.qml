import QtQuick
import Tireless

// A skill, at least 130 wide. Inside another button give it `enabled: false`, so that presses pass through.
UISkillItem_Button {
    id: cell

    // The bar of copies under the picture, and the mark of the group being edited.
    property bool copies: true

    width: 168
    height: width + (copies ? bar.height + 2 : 0)
    icon: plate.icon; level: levelStrip.label; count: bar.label; ownProgress: bar
    lock: locked; unlockLevel: neededLevel; selection: chosen; equip: equipped

    SkillPlate { id: plate; width: cell.width }
    CellLevel { id: levelStrip; y: cell.width - height - 8 }
    CellShade {
        id: locked
        anchors.fill: plate
        color: "#c410141f"
        padlock { x: cell.width / 2 - 24; y: cell.width / 2 - 40 }

        Label { id: neededLevel; y: parent.height / 2 + 14; width: parent.width; height: 36; size: Theme.small }
    }
    CopiesBar { id: bar; y: cell.width + 2; width: cell.width; visible: cell.copies }
    CellFrame { id: chosen; anchors.fill: plate }
    Item {
        visible: cell.copies

        CellTick { id: equipped; visible: false }
    }
}
