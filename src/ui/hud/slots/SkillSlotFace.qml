import QtQuick
import Tireless

// A passive slot has a violet rim.
SkillSlotView {
    id: slot

    readonly property real radius: width * 0.18
    readonly property bool large: width > 110

    anchors.fill: parent
    empty: plus; lock: closed; lockLevel: needed; skillInfo: filled; skillIcon: picture
    cooltime: sweep; cooltimeValue: seconds; ready: readyGlow; passive: ring

    Panel { anchors.fill: parent; color: Theme.glass; shade: color; radius: slot.radius; light: 0; border: "#40ffffff"; borderWidth: 2 }
    Icon { id: plus; anchors { fill: parent; margins: slot.width * 0.3 } sprite: "ui_plus"; opacity: 0.6; visible: false }
    Item {
        id: closed
        anchors.fill: parent
        opacity: 0.8
        visible: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: slot.width * 0.13; width: slot.width * 0.42; height: width; sprite: "ui_lock" }
        Caption { id: needed; x: 6; y: slot.width * 0.54; width: slot.width - 12; height: 34 }
    }
    Item {
        id: filled
        anchors.fill: parent
        visible: false

        Icon { id: picture; anchors.fill: parent }
    }
    RadialFill {
        id: sweep
        anchors { fill: parent; margins: 3 }
        radius: slot.radius - 3
        color: "#b4080a12"
        visible: false

        Label { id: seconds; anchors { fill: parent; margins: 4 } size: slot.large ? 36 : Theme.small }
    }
    Rectangle { id: ring; anchors.fill: parent; color: "transparent"; radius: slot.radius; border { color: "#c3a2ff"; width: 4 } opacity: filled.visible ? 1 : 0.4; visible: false }
    Panel { id: readyGlow; anchors.fill: parent; color: "white"; shade: color; radius: slot.radius; borderWidth: 0; opacity: 0 }
}
