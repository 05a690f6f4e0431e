import QtQuick
import Tireless

// The crossed swords between two duellists.
Panel {
    width: 124
    height: width
    radius: width / 2
    color: Theme.raised
    border: Theme.gold
    borderWidth: 5
    glow: 16

    Icon { anchors { fill: parent; margins: 20 } sprite: "tab_inventory" }
}
