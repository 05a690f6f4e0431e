import QtQuick
import Tireless

// A skill's icon on its plate.
Panel {
    property alias icon: picture

    height: width
    color: "#46548a"
    shade: "#1d2340"
    radius: width * 0.15
    light: 0.4

    Icon { anchors.fill: parent; sprite: "fx_glow"; opacity: 0.25 }
    Icon { id: picture; anchors { fill: parent; margins: parent.width * 0.1 } }
}
