import QtQuick
import Tireless

// The usual popup: the dimmed screen, and a centred WindowFrame that scales in. The body is 56 narrower and 186 lower.
Item {
    default property alias content: frame.content
    property alias titleId: frame.titleId
    property alias title: frame.title
    property alias sprite: frame.sprite
    property alias closable: frame.closable
    property alias corner: frame.corner
    property alias windowWidth: frame.width
    property alias windowHeight: frame.height
    // The height for a window with a long list, which is glad of the room on a tall phone.
    readonly property real fullHeight: height - 220

    anchors.fill: parent

    data: [
        Dimmer {},
        ScaleIn {
            anchors.fill: parent

            WindowFrame { id: frame; anchors.centerIn: parent }
        }
    ]
}
