import QtQuick
import Tireless

// A level on a dark strip, which keeps it readable over the cell's picture. It is centred in its parent's width.
Item {
    id: strip

    property alias label: level
    property real size: Theme.small

    x: (parent.width - width) / 2
    width: level.width + 22
    height: size + 6

    Pill { anchors.fill: parent; color: "#d0121726"; visible: level.visible && level.text !== "" }
    Label { id: level; x: 11; width: Math.min(implicitWidth, strip.parent.width - 38); height: strip.height; size: strip.size }
}
