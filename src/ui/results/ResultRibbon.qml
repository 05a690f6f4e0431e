import QtQuick
import Tireless

// A short verdict across the field. It lets presses through. Its parent is the verdict's window, whose `fieldBottom`
// keeps it clear of what stands above an open tab.
ScaleIn {
    id: ribbon
    objectName: "ribbon"

    property alias textId: verdict.textId
    property alias hintId: hint.textId
    property alias sprite: emblem.sprite
    property alias shining: rays.visible
    property color color

    y: Math.min(parent.height * 0.27, parent.fieldBottom - Theme.overTab - height)
    width: parent.width
    height: 190

    Rays { id: rays; anchors.centerIn: emblem; width: 760 }
    Rectangle {
        anchors { fill: parent; leftMargin: -120; rightMargin: -120 }
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#000c0f18" }
            GradientStop { position: 0.28; color: "#e00c0f18" }
            GradientStop { position: 0.72; color: "#e00c0f18" }
            GradientStop { position: 1; color: "#000c0f18" }
        }
    }
    Repeater {
        model: 2

        Icon { required property int index; y: index * ribbon.height - 7; width: ribbon.width; height: 14; sprite: "fx_glow"; color: ribbon.color; stretch: true }
    }
    Icon { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; y: -164; width: 180; height: 180 }
    Label { id: verdict; x: 80; y: hint.text === "" ? 44 : 24; width: parent.width - 160; height: 104; size: 84; color: ribbon.color }
    Label { id: hint; x: 80; y: 128; width: parent.width - 160; height: 44; size: 32 }
}
