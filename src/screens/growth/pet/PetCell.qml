import QtQuick
import Tireless

// A pet, at least 150 wide. Inside another button give it `enabled: false`, so that presses pass through.
UIPetItem {
    id: cell

    // The bar of copies under the picture.
    property bool copies: true
    readonly property alias radius: plate.radius

    width: 168
    height: width + (copies ? 38 : 0)
    background: plate; icon: picture; level: levelText; gradeText: grade; amount: amountText; amountSlider: bar
    stars: starRow; lock: unowned; equipped: placed

    Panel { id: plate; width: cell.width; height: width; color: Theme.raised; shade: Qt.darker(color, 1.9); radius: width * 0.13; light: 0.4 }
    Icon { anchors.fill: plate; sprite: "fx_glow"; opacity: 0.4 }
    Icon { id: picture; anchors { fill: plate; margins: cell.width * 0.08 } grey: unowned.visible }
    Panel {
        id: unowned
        anchors.fill: plate
        color: "#9010141f"; shade: color; radius: plate.radius; light: 0; borderWidth: 0
        visible: false

        Icon { x: parent.width - 66; y: parent.height - 66; width: 54; height: 54; sprite: "ui_lock" }
    }
    // A small cell has room only for the level; its colour tells the grade.
    Label { id: grade; x: 14; y: 8; height: 36; size: Theme.small; visible: cell.width >= 220 }
    Label { id: levelText; x: cell.width - width - 14; y: 8; height: 36; size: Theme.small }
    PetStars { id: starRow; x: (cell.width - width) / 2; y: cell.width - starSize - 8; starSize: cell.width * 0.19 }
    CellTick { id: placed; x: 8; y: 50; visible: false }
    Bar { id: bar; y: cell.width + 2; width: cell.width; height: 36; color: value >= 1 ? Theme.green : Theme.blue; visible: cell.copies }
    Label { id: amountText; anchors { fill: bar; leftMargin: 6; rightMargin: 6 } size: Theme.small; visible: cell.copies }
}
