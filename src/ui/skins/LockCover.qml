import QtQuick
import Tireless

// Dims what is not open yet, and keeps presses from it.
Panel {
    property alias label: reason

    anchors.fill: parent
    color: "#e010141f"
    shade: color
    light: 0
    borderWidth: 0
    radius: 22
    blocks: true

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon { anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64; sprite: "ui_lock" }
        Label {
            id: reason
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.parent.width - 120)
        }
    }
}
