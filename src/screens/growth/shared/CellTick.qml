import QtQuick
import Tireless

// Marks the cell of something that is in use, on its upper left corner.
Panel {
    x: -5
    y: -5
    z: 1
    width: 46
    height: 46
    radius: 23
    color: Theme.green
    border: "white"

    Icon { anchors { fill: parent; margins: 8 } sprite: "ui_check" }
}
