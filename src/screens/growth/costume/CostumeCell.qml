import QtQuick
import Tireless

// A costume. Inside another button give it `enabled: false`, so that presses pass through.
UICostumeItem_Button {
    id: cell

    width: 168
    height: width
    icon: picture; lock: unowned; selection: chosen; equip: worn; unlockProgress: held; newMark: affordable

    CellPlate { anchors.fill: parent; color: "#7c68c9" }
    Icon { id: picture; anchors { fill: parent; margins: cell.width * 0.08 } }
    CellShade {
        id: unowned
        anchors.fill: parent
        color: "#6810141f"

        CopiesBar { id: held; x: 14; y: parent.height - 40; width: parent.width - 76; height: 24 }
    }
    CellFrame { id: chosen; anchors.fill: parent }
    CellTick { id: worn; visible: false }
    RedDot { id: affordable; x: parent.width - width + 2; y: -2; visible: false }
}
