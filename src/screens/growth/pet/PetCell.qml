import QtQuick
import Tireless

// A pet, at least 150 wide. Inside another button give it `enabled: false`, so that presses pass through.
UIPetItem {
    id: cell

    // The bar of copies under the picture.
    property bool copies: true
    readonly property alias plate: backing
    // A cell that is made taller has room to name the grade; otherwise its colour tells.
    readonly property bool tall: backing.height > width + 30

    width: 168
    height: width + (copies ? bar.height + 2 : 0)
    background: backing; icon: picture; level: levelStrip.label; gradeText: grade; amount: bar.label; amountSlider: bar
    stars: starRow; lock: unowned; equipped: placed

    CellPlate { id: backing; width: cell.width; height: cell.height - (cell.copies ? bar.height + 2 : 0) }
    Icon {
        id: picture
        anchors { fill: backing; margins: cell.width * 0.07; topMargin: cell.tall ? 36 : 8; bottomMargin: cell.tall ? 58 : cell.width * 0.2 }
        grey: unowned.visible
    }
    CellShade { id: unowned; anchors.fill: backing }
    Label { id: grade; y: 8; width: cell.width; height: 36; size: Theme.small; visible: cell.tall }
    CellLevel { id: levelStrip; y: backing.height - height - 8 - (starRow.width > 0 ? starRow.starSize : 0) }
    PetStars { id: starRow; x: (cell.width - width) / 2; y: backing.height - starSize - 8; starSize: cell.width * 0.17 }
    CopiesBar { id: bar; y: backing.height + 2; width: cell.width; visible: cell.copies }
    CellTick { id: placed; visible: false }
}
