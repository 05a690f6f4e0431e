import QtQuick
import Tireless

// The coloured plate behind the picture of an item, a pet, a costume or an artifact.
Panel {
    color: Theme.raised
    shade: Qt.darker(color, 1.9)
    radius: width * 0.15
    light: 0.4

    // The glow is faded in its own picture rather than by opacity, so that it is drawn together with the pictures
    // over it.
    Icon { anchors.fill: parent; sprite: "fx_glow"; color: "#66ffffff" }
}
