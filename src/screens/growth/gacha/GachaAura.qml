import QtQuick
import Tireless

// The light round a rare result: rings burst out as it lands, then rays turn and stars twinkle. Its pictures are made
// only while it is shown, since most cells never need them.
Ticker {
    id: aura

    property color color
    property real reach
    property int stars
    property int rings: 1

    anchors.centerIn: parent
    visible: false

    Loader {
        active: aura.visible
        sourceComponent: Item {
            Icon { anchors.centerIn: parent; width: 1.5 * aura.reach; height: width; sprite: "fx_glow"; color: aura.color; opacity: 0.8 + 0.2 * Math.sin(aura.time * 5) }
            Icon { anchors.centerIn: parent; width: 2 * aura.reach; height: width; sprite: "fx_rays"; color: aura.color; rotation: aura.time * 40 }
            Repeater {
                model: aura.rings

                Icon {
                    required property int index
                    readonly property real t: Math.max(0, Math.min(1, (aura.time - 0.16 * index) / 0.6))

                    anchors.centerIn: parent
                    width: 3.6 * aura.reach; height: width
                    sprite: "fx_ring"; color: aura.color
                    scale: t * (2 - t); opacity: 1 - t
                }
            }
            Repeater {
                model: aura.stars

                Icon {
                    required property int index
                    readonly property real t: (aura.time * 0.8 + index * 0.37) % 1
                    readonly property real distance: 160 + t * aura.reach * 0.35

                    x: Math.cos(index * 2.4) * distance - width / 2
                    y: Math.sin(index * 2.4) * distance - height / 2
                    width: 120; height: width
                    sprite: "fx_star"
                    scale: Math.sin(t * Math.PI)
                }
            }
        }
    }
}
