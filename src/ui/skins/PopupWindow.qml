import QtQuick
import Tireless

// The usual popup: the dimmed screen, and a centred WindowFrame that scales in. The body is 56 narrower and 186 lower.
Item {
    default property alias content: frame.content
    property alias titleId: frame.titleId
    property alias title: frame.title
    property alias sprite: frame.sprite
    property alias closable: frame.closable
    property alias windowWidth: frame.width
    property alias windowHeight: frame.height

    anchors.fill: parent

    data: [
        Dimmer {},
        ScaleIn {
            anchors.fill: parent

            WindowFrame { id: frame; anchors.centerIn: parent }
        }
    ]
}
