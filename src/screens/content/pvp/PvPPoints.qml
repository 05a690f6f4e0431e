import QtQuick
import Tireless

// A player's arena points.
Pill {
    property alias label: points

    width: 240
    height: 56

    Icon { x: 6; y: 2; width: 52; height: 52; sprite: "menu_rank" }
    Label { id: points; x: 60; width: parent.width - 84; height: 56; color: Theme.highlight }
}
