import QtQuick
import Tireless

// A skill, at least 130 wide. Inside another button give it `enabled: false`, so that presses pass through.
UISkillItem_Button {
    id: cell

    // The bar of copies under the picture, and the mark of the group being edited.
    property bool copies: true

    width: 168
    height: width + (copies ? 36 : 0)
    icon: plate.icon; level: levelText; count: countText; ownProgress: bar
    lock: locked; unlockLevel: neededLevel; selection: chosen; equip: equipped

    SkillPlate { id: plate; width: cell.width }
    Pill { anchors { fill: levelText; leftMargin: -10; rightMargin: -10 } color: "#d0121726"; visible: !locked.visible }
    Label { id: levelText; x: cell.width - width - 16; y: cell.width - 40; height: 34; size: Theme.small }
    Panel {
        id: locked
        anchors.fill: plate
        color: "#b810141f"; shade: color; radius: plate.radius; light: 0; borderWidth: 0
        visible: false

        Icon { anchors { centerIn: parent; verticalCenterOffset: -18 } width: 54; height: 54; sprite: "ui_lock" }
        Label { id: neededLevel; y: parent.height / 2 + 14; width: parent.width; height: 36; size: Theme.small }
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
    Item {
        anchors.fill: parent
        visible: cell.copies

        Bar { id: bar; y: cell.width + 2; width: cell.width; height: 34; color: value >= 1 ? Theme.green : Theme.blue }
        Label { id: countText; anchors { fill: bar; leftMargin: 6; rightMargin: 6 } size: Theme.small }
        CellTick { id: equipped; x: -4; y: -4; visible: false }
    }
}
