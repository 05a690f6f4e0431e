import QtQuick
import Tireless

// The copies held against those needed. It turns green when they are enough.
Bar {
    id: bar

    property alias label: count

    height: 40
    inset: 3
    color: value >= 1 ? "#2f9e4c" : "#2f6fd0"

    Label { id: count; anchors { fill: parent; leftMargin: 7; rightMargin: 7 } size: Math.max(Theme.small, bar.height * 0.7) }
}
