import QtQuick
import Tireless

// An equipment item, at least 150 wide. Inside another button give it `enabled: false`, so that presses pass through.
UIInventoryItem_Button {
    id: cell

    // The bar of copies under the picture, and the worn mark: they mean nothing for another player's item.
    property bool copies: true
    readonly property real textSize: Math.max(Theme.small, width * 0.14)

    width: 168
    height: width + (copies ? bar.height + 2 : 0)
    icon: picture; background: plate; subGrade: stars; level: levelStrip.label; amount: bar.label; power: powerText
    amountSlider: bar; lock: unowned; selection: chosen; equip: worn

    CellPlate { id: plate; width: cell.width; height: width }
    Icon { id: picture; anchors { fill: plate; margins: cell.width * 0.08 } }
    CellShade { id: unowned; anchors.fill: plate }
    Label { id: stars; x: worn.visible ? 42 : 12; y: 8; size: cell.textSize; color: Theme.highlight }
    Label { id: powerText; x: cell.width - width - 10; y: 8; size: cell.textSize; color: "#8fe3ff" }
    CellLevel { id: levelStrip; y: cell.width - height - 8; size: cell.textSize }
    CopiesBar { id: bar; y: cell.width + 2; width: cell.width; height: cell.textSize + 12; visible: cell.copies }
    CellFrame { id: chosen; anchors.fill: plate }
    Item {
        visible: cell.copies

        CellTick { id: worn; visible: false }
    }
}
