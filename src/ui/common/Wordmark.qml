import QtQuick
import Tireless

// The game's name over its crossed swords.
Item {
    width: 960
    height: 440

    Icon { x: parent.width / 2 - 290; y: -40; width: 400; height: 400; sprite: "icon_sword_06"; transform: Scale { origin.x: 200; xScale: -1 } }
    Icon { x: parent.width / 2 - 110; y: -40; width: 400; height: 400; sprite: "icon_sword_06" }
    Label { x: 0; y: 162; width: parent.width; height: 220; size: 190; color: "#a8480f"; textId: Texts.GameName }
    Label { x: 0; y: 148; width: parent.width; height: 220; size: 190; color: "#ffd84d"; outline: "#5c2408"; textId: Texts.GameName }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 362
        width: motto.width + 110
        height: 76
        color: Theme.red
        light: 0.4
        lip: 6

        Label { id: motto; anchors { centerIn: parent; verticalCenterOffset: -3 } size: 38; textId: Texts.GameMotto }
    }
}
