import QtQuick
import Tireless

// A board row: the place, in a wreath for the first three, the photo, the name and the score.
Item {
    component Podium: Card {
        property color metal

        anchors.fill: parent

        Icon { x: 18; y: 2; width: 104; height: 104; sprite: "rank_medal"; color: parent.metal }
    }

    property alias backs: plates
    property alias rank: place
    property alias name: nickname
    property alias score: result
    property alias photo: portrait
    property alias sprite: unit.sprite

    anchors.fill: parent

    Item {
        id: plates
        anchors.fill: parent

        Podium { color: "#9a7426"; metal: "#ffd24a" }
        Podium { color: "#66759a"; metal: "#e4ecff" }
        Podium { color: "#8a5636"; metal: "#f0a066" }
        Card { anchors.fill: parent }
    }
    Label { id: place; x: 14; y: 14; width: 112; height: 88; size: 42 }
    ProfilePhoto { id: portrait; x: 138; y: 9; width: 98; height: 98 }
    Label { id: nickname; x: 256; y: 10; width: parent.width - 620; height: 96; size: 36; align: Qt.AlignLeft; literal: true }
    Pill {
        x: parent.width - width - 18; y: 26; width: 330; height: 64

        Icon { id: unit; x: 8; y: 2; width: 60; height: 60 }
        Label { id: result; x: 72; width: 236; height: 64; align: Qt.AlignRight; color: Theme.highlight }
    }
}
