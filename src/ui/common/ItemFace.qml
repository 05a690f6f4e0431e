import QtQuick
import Tireless

// What the two kinds of item cell look like.
Panel {
    property alias icon: picture
    property alias amount: count
    property alias rate: chance
    property alias subGrade: stars
    property alias fx: sparkle

    anchors.fill: parent
    color: Theme.raised
    shade: Qt.darker(color, 1.9)
    radius: width * 0.15
    light: 0.4

    Icon { id: picture; anchors { fill: parent; margins: parent.width * 0.15; topMargin: parent.width * 0.08; bottomMargin: parent.width * 0.22 } }
    Label { id: stars; x: 12; y: 9; size: Theme.small; color: Theme.highlight }
    Label { id: count; x: 8; y: parent.height - 44; width: parent.width - 16; height: 36; size: 30 }
    Label {
        id: chance
        x: 8
        y: count.visible ? 8 : count.y
        width: parent.width - 16
        height: 36
        size: Theme.small
        color: Theme.good
        align: count.visible ? Qt.AlignRight : Qt.AlignHCenter
        visible: false
    }
    Burst { id: sparkle; anchors.centerIn: parent; reach: parent.width * 0.7; sparks: visible ? 8 : 0; visible: false }
}
