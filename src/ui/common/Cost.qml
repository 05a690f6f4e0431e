import QtQuick
import Tireless

// An item's icon and an amount, centred. To show what the player owns: `autoView: true; autoViewItemType: ...`.
UICostInfo {
    id: cost

    property alias size: number.size
    // A dark plate behind it, which keeps a red price readable on a bright button.
    property alias plate: backing.visible
    // Nothing can be bought: it shows a dash.
    readonly property bool blocked: number.text === "-"

    width: 240
    height: 48
    icon: picture; equipmentBackground: gradePlate; equipmentSubGrade: stars; valueText: number

    Pill { id: backing; anchors.fill: parent; color: "#e8121726" }
    Row {
        anchors.centerIn: parent
        spacing: 6

        Item {
            width: cost.height
            height: cost.height
            visible: picture.sprite !== ""

            Panel { id: gradePlate; anchors.fill: parent; radius: 10; borderWidth: 2; visible: false }
            Icon { id: picture; anchors { fill: parent; margins: 1 } }
            Label { id: stars; x: -6; y: -6; size: 22; color: Theme.highlight }
        }
        Label { id: number; width: Math.min(implicitWidth, cost.width - 24 - (picture.sprite === "" ? 0 : cost.height)); height: cost.height; size: 32 }
    }
}
