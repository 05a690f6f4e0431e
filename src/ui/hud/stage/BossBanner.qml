import QtQuick
import Tireless

UIBossBanner {
    // Wider than the screen, so that it can slide either way.
    component Stripes: Item {
        height: 34

        Repeater {
            model: 30

            Rectangle {
                required property int index
                x: index * 72 - 500
                width: 38
                height: 34
                color: Theme.gold
                antialiasing: true
                transform: Matrix4x4 { matrix: Qt.matrix4x4(1, -0.7, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) }
            }
        }
    }

    height: 260
    banner: band; topBar: upper; bottomBar: lower; glow: light; text: words

    Rectangle {
        id: band
        anchors.fill: parent
        color: "#e01c0609"
        visible: false

        KeepClear { anchors.fill: parent }
        Icon { id: light; anchors { fill: parent; leftMargin: -300; rightMargin: -300 } sprite: "fx_glow"; color: "#ff2626"; stretch: true }
        Stripes { id: upper }
        Stripes { id: lower; y: parent.height - height }
        Item {
            id: words
            width: parent.width
            height: parent.height

            Row {
                anchors.centerIn: parent
                spacing: 24

                Icon { width: 120; height: 120; sprite: "ui_skull" }
                Label { height: 120; size: 84; textId: Texts.HudBossWarning }
            }
        }
    }
}
