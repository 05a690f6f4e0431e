import QtQuick
import Tireless

// Square, 120 wide or more. The level plate hangs 10 below it, and the badge a little over its corner.
UIUserCard {
    id: card

    property alias color: portrait.color

    width: 160
    height: width
    grade: badge; level: levelText; profilePhoto: portrait

    ProfilePhoto { id: portrait; width: card.width; enabled: false }
    Panel {
        anchors { bottom: parent.bottom; bottomMargin: -10; horizontalCenter: parent.horizontalCenter }
        width: Math.min(card.width, 170)
        height: card.width < 150 ? 36 : 44
        color: Theme.window
        radius: height / 2

        Label { id: levelText; anchors { fill: parent; leftMargin: 6; rightMargin: 6 } size: card.width < 150 ? Theme.small : 32; color: Theme.highlight }
    }
    Icon { id: badge; x: -width * 0.2; y: x; width: card.width * 0.42; height: width; visible: false }
}
