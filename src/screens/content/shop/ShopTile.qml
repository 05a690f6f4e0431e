import QtQuick
import Tireless

// The upright card of one product: its name over its picture. The amount goes at `amountY`, the button at the foot.
Card {
    id: tile

    property color tint: Theme.blue
    property alias name: heading
    property alias icon: picture
    readonly property real amountY: height - 178

    anchors.fill: parent
    color: Qt.darker(tint, 1.45)
    shade: Qt.darker(tint, 3.2)
    light: 0.35

    Icon { anchors.centerIn: picture; width: Math.min(tile.width, picture.height * 1.6); height: width; sprite: "fx_glow"; color: { const glow = Qt.lighter(tile.tint, 1.5); return Qt.rgba(glow.r, glow.g, glow.b, 0.8) } }
    Label { id: heading; x: 14; y: 12; width: parent.width - 28; height: 44; size: 30 }
    Icon { id: picture; x: 20; y: 56; width: parent.width - 40; height: tile.amountY - 54 }
}
