import QtQuick
import Tireless

// The coloured plate behind the picture of an item, a pet, a costume or an artifact.
Panel {
    color: Theme.raised
    shade: Qt.darker(color, 1.9)
    radius: width * 0.15
    light: 0.4

    Icon { anchors.fill: parent; sprite: "fx_glow"; opacity: 0.4 }
}
