import QtQuick
import Tireless

// A skill's icon, on a plate that holds its place while it loads.
Panel {
    property alias icon: picture

    height: width
    color: Theme.well
    radius: width * 0.15
    light: 0

    Icon { id: picture; anchors.fill: parent }
}
