import QtQuick
import Tireless

// Frames the selected cell: `anchors.fill` its plate.
Rectangle {
    anchors.margins: -5
    color: "transparent"
    radius: (width - 10) * 0.15 + 5
    border { width: 7; color: "white" }
    antialiasing: true
    visible: false
}
