import QtQuick
import Tireless

UIToast {
    width: parent.width
    height: 110
    text: message

    Panel {
        anchors.centerIn: parent
        width: Math.min(1000, message.implicitWidth + 110)
        height: Math.max(104, message.implicitHeight + 56)
        color: "#f0161b2a"
        border: Theme.gold
        radius: 52
        light: 0
        glow: 18
    }
    Label { id: message; anchors.centerIn: parent; width: 900; size: 36; wrap: true }
}
