import QtQuick
import Tireless

// Dims the cell of something that the player does not have yet.
Panel {
    property alias padlock: mark

    color: "#9810141f"
    shade: color
    radius: width * 0.15
    light: 0
    borderWidth: 0
    visible: false

    Icon { id: mark; x: parent.width - 58; y: parent.height - 58; width: 48; height: 48; sprite: "ui_lock" }
}
