import QtQuick
import Tireless

// A costume. Inside another button give it `enabled: false`, so that presses pass through.
UICostumeItem_Button {
    id: cell

    width: 168
    height: width
    icon: picture; lock: unowned; selection: chosen; equip: worn; unlockProgress: held; newMark: affordable

    Panel { id: plate; anchors.fill: parent; color: "#7c68c9"; shade: Qt.darker(color, 2.1); radius: width * 0.15; light: 0.4 }
    Icon { anchors.fill: parent; sprite: "fx_glow"; opacity: 0.4 }
    Icon { id: picture; anchors { fill: parent; margins: cell.width * 0.08 } }
    Panel {
        id: unowned
        anchors.fill: parent
        color: "#6810141f"; shade: color; radius: plate.radius; light: 0; borderWidth: 0
        visible: false

        Icon { x: 8; y: 10; width: 46; height: 46; sprite: "ui_lock" }
        Bar { id: held; x: 14; y: parent.height - 34; width: parent.width - 28; height: 22; inset: 3; color: value >= 1 ? Theme.green : Theme.blue }
    }
    Rectangle {
        id: chosen
        anchors { fill: parent; margins: -5 }
        color: "transparent"
        radius: plate.radius + 5
        border { width: 7; color: "white" }
        antialiasing: true
        visible: false
    }
    Panel {
        id: worn
        x: 8; y: 8; width: 46; height: 46
        radius: 23; color: Theme.green; border: "white"
        visible: false

        Icon { anchors { fill: parent; margins: 8 } sprite: "ui_check" }
    }
    RedDot { id: affordable; x: parent.width - width + 2; y: -2; visible: false }
}
