import QtQuick
import Tireless

// An equipment item, at least 150 wide. Inside another button give it `enabled: false`, so that presses pass through.
UIInventoryItem_Button {
    id: cell

    // The bar of copies under the picture, and the worn mark: they mean nothing for another player's item.
    property bool copies: true
    readonly property real textSize: Math.max(Theme.small, width * 0.16)

    width: 168
    height: width + (copies ? textSize + 8 : 0)
    icon: picture; background: plate; subGrade: stars; level: levelText; amount: amountText; power: powerText
    amountSlider: bar; lock: unowned; selection: chosen; equip: worn

    Panel { id: plate; width: cell.width; height: width; color: Theme.raised; shade: Qt.darker(color, 1.9); radius: width * 0.15; light: 0.4 }
    Icon { anchors.fill: plate; sprite: "fx_glow"; opacity: 0.4 }
    Icon { id: picture; anchors { fill: plate; margins: cell.width * 0.08 } }
    Panel {
        id: unowned
        anchors.fill: plate
        color: "#a810141f"; shade: color; radius: plate.radius; light: 0; borderWidth: 0
        visible: false

        Icon { x: parent.width - 58; y: parent.height - 58; width: 48; height: 48; sprite: "ui_lock" }
    }
    Label { id: stars; x: 12; y: 8; size: cell.textSize; color: Theme.highlight }
    Label { id: powerText; x: cell.width / 2; y: 8; width: cell.width / 2 - 12; size: cell.textSize; color: "#8fe3ff"; align: Qt.AlignRight }
    Label { id: levelText; x: 10; y: cell.width - height - 6; width: cell.width - 22; height: size + 8; size: cell.textSize; align: Qt.AlignRight }
    Item {
        y: cell.width + 2
        width: cell.width
        height: cell.textSize + 6
        visible: cell.copies

        Bar { id: bar; anchors.fill: parent; color: value >= 1 ? Theme.green : Theme.blue }
        Label { id: amountText; anchors { fill: parent; leftMargin: 6; rightMargin: 6 } size: cell.textSize }
        Panel {
            id: worn
            x: -4; y: -cell.width * 0.56; width: 46; height: 46
            radius: 23; color: Theme.green; border: "white"
            visible: false

            Icon { anchors { fill: parent; margins: 8 } sprite: "ui_check" }
        }
    }
    Rectangle {
        id: chosen
        anchors { fill: plate; margins: -5 }
        color: "transparent"
        radius: plate.radius + 5
        border { width: 7; color: "white" }
        antialiasing: true
        visible: false
    }
}
