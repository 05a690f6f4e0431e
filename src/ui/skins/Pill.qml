import QtQuick
import Tireless

// A see-through plate behind text that lies over the battle.
Panel {
    color: Theme.glass
    shade: color
    radius: height / 2
    light: 0
    borderWidth: 0
}
