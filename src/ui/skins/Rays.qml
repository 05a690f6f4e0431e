import QtQuick
import Tireless

// Turning light behind something precious.
Ticker {
    id: rays

    property alias color: light.color

    width: 400
    height: width

    Icon { id: light; anchors.fill: parent; sprite: "fx_rays"; color: Theme.highlight; rotation: rays.time * 20 }
}
