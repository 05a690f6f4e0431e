import QtQuick
import Tireless

// Inside another button, say `enabled: false`, so that presses go through.
UIProfilePhoto {
    id: photo

    property alias color: plate.color

    width: 120
    height: width
    head: headLayer; face: faceLayer; body: bodyLayer

    Panel { id: plate; anchors.fill: parent; color: "#6fb4f5"; shade: Qt.darker(color, 1.7); radius: photo.width * 0.2; light: 0.45 }
    Icon { id: bodyLayer; anchors { fill: parent; margins: 4 } }
    Icon { id: faceLayer; anchors.fill: bodyLayer }
    Icon { id: headLayer; anchors.fill: bodyLayer }
}
