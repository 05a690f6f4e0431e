import QtQuick
import Tireless

// Drawn large: it comes to rest scaled down.
UIGachaItem {
    width: 290
    height: 290
    scale: 0.62
    z: legend.visible ? 2 : epic.visible ? 1 : 0
    icon: picture; background: plate; subGrade: stars; frontFx: flash; shine: sweep; fx1: epic; fx2: legend

    GachaAura { id: epic; color: "#c58bff"; reach: 330; stars: 5 }
    GachaAura { id: legend; color: "#ffc93c"; reach: 480; stars: 10; rings: 3 }
    Panel {
        id: plate
        anchors.fill: parent
        shade: Qt.darker(color, 1.9); radius: 44; light: 0.4
        border: sweep.visible ? Qt.lighter(color, 1.6) : Theme.ink
        borderWidth: sweep.visible ? 10 : 5
    }
    Icon { anchors.fill: parent; sprite: "fx_glow"; opacity: sweep.visible ? 0.8 : 0.35 }
    Icon { id: picture; anchors.centerIn: parent }
    Ticker {
        id: sweep

        // After half a second it crosses in a second and a half, back and forth.
        readonly property real lap: Math.max(0, time - 0.5) / 1.5 % 2
        readonly property real t: 1 - Math.abs(1 - lap)

        anchors { fill: parent; margins: 14 }
        clip: true
        visible: false

        Icon {
            x: (sweep.t * (2 - sweep.t)) * 460 - 100 - width / 2
            y: -270; width: 150; height: 800
            rotation: 25; stretch: true; sprite: "fx_glow"
        }
    }
    Label { id: stars; x: 22; y: 16; size: 50; color: Theme.highlight }
    Rectangle { id: flash; anchors.fill: parent; radius: 44 }
}
