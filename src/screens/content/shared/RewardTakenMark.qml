import QtQuick
import Tireless

// Lies over a reward that has been taken.
Panel {
    anchors.fill: parent
    color: "#b010141f"
    shade: color
    light: 0
    borderWidth: 0

    Icon { anchors.centerIn: parent; width: parent.width * 0.56; height: width; sprite: "ui_check"; color: Theme.good }
}
