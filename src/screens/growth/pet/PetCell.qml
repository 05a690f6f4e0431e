import QtQuick
import Tireless

// A pet, at least 150 wide. Inside another button give it `enabled: false`, so that presses pass through.
UIPetItem {
    id: cell

    // The bar of copies under the picture.
    property bool copies: true
    readonly property alias radius: plate.radius
    // A cell that is made taller has room to name the grade; otherwise its colour tells.
    readonly property bool tall: plate.height > width + 30

    width: 168
    height: width + (copies ? 38 : 0)
    background: plate; icon: picture; level: levelText; gradeText: grade; amount: amountText; amountSlider: bar
    stars: starRow; lock: unowned; equipped: placed

    Panel { id: plate; width: cell.width; height: cell.height - (cell.copies ? 38 : 0); color: Theme.raised; shade: Qt.darker(color, 1.9); radius: width * 0.13; light: 0.4 }
    Icon { anchors.fill: plate; sprite: "fx_glow"; opacity: 0.4 }
    Icon { id: picture; anchors { fill: plate; margins: cell.width * 0.07; topMargin: cell.tall ? 34 : cell.width * 0.07; bottomMargin: cell.tall ? 58 : cell.width * 0.1 } grey: unowned.visible }
    Panel {
        id: unowned
        anchors.fill: plate
        color: "#9010141f"; shade: color; radius: plate.radius; light: 0; borderWidth: 0
        visible: false

        Icon { x: parent.width - 66; y: parent.height - 66; width: 54; height: 54; sprite: "ui_lock" }
    }
    Label { id: grade; y: 8; width: cell.width; height: 36; size: Theme.small; visible: cell.tall }
    Label { id: levelText; x: cell.tall ? (cell.width - width) / 2 : cell.width - width - 14; y: cell.tall ? starRow.y - 34 : 8; height: 36; size: Theme.small }
    PetStars { id: starRow; x: (cell.width - width) / 2; y: plate.height - starSize - 8; starSize: cell.width * 0.19 }
    Bar { id: bar; y: plate.height + 2; width: cell.width; height: 36; color: value >= 1 ? Theme.green : Theme.blue; visible: cell.copies }
    Label { id: amountText; anchors { fill: bar; leftMargin: 6; rightMargin: 6 } size: Theme.small; visible: cell.copies }
    CellTick { id: placed; x: -4; y: -4; z: 1; visible: false }
}
