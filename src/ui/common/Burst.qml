import QtQuick
import Tireless

// A flash, a ring and flying sparks round its own position, played each time it is shown.
Ticker {
    id: burst

    property color color: Theme.highlight
    property real reach: 120
    property int sparks: 8
    // How far the sparks drift upward.
    property real rise: 0
    property string spark: "fx_star"
    readonly property real t: time / limit
    readonly property real eased: 1 - Math.pow(1 - t, 3)

    limit: 0.6
    opacity: 1 - t * t

    Icon { anchors.centerIn: parent; width: 2 * burst.reach; height: width; sprite: "fx_glow"; color: burst.color; scale: 1 - burst.eased * 0.7 }
    Icon { anchors.centerIn: parent; width: 2 * burst.reach; height: width; sprite: "fx_ring"; color: burst.color; scale: burst.eased; opacity: 1 - burst.eased }
    Repeater {
        model: burst.sparks

        Icon {
            required property int index
            readonly property real angle: index * 2.4
            readonly property real distance: burst.reach * burst.eased * (0.6 + 0.2 * (index % 3))

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance - height / 2 - burst.rise * burst.t
            width: burst.reach * 0.42
            height: width
            scale: 1 - 0.7 * burst.t
            sprite: burst.spark
            color: burst.color
        }
    }
}
