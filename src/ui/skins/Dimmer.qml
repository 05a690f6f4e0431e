import QtQuick
import Tireless

// Darkens and blocks everything behind a window.
Blocker {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#b8060810" }
}
