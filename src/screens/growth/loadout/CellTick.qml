import QtQuick
import Tireless

// Marks the cell of something that is in use.
Panel {
    width: 46
    height: 46
    radius: 23
    color: Theme.green
    border: "white"

    Icon { anchors { fill: parent; margins: 8 } sprite: "ui_check" }
}
