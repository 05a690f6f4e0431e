import QtQuick
import Tireless

LogoScene {
    id: logo

    readonly property real arrival: Math.min(1, progress * 3.5)

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.well }
    Rays { anchors { centerIn: parent; verticalCenterOffset: -140 } width: 1300; opacity: 0.5 * logo.arrival * Math.min(1, (1 - logo.progress) * 5) }
    Burst { anchors { centerIn: parent; verticalCenterOffset: -90 } reach: 520; sparks: 16; limit: 0.9; visible: logo.arrival >= 1 }
    Wordmark {
        anchors { centerIn: parent; verticalCenterOffset: -120 }
        opacity: logo.arrival
        scale: 0.7 + 1.2 * Math.pow(1 - logo.arrival, 2)
    }
}
