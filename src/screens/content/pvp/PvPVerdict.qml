import QtQuick
import Tireless

UIPopupPvPVerdict {
    id: verdict

    property alias sprite: emblem.sprite
    property alias textId: word.textId
    property color color

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#70060810" }
    ScaleIn {
        y: parent.height * 0.22
        width: parent.width
        height: 520

        Rays { anchors.centerIn: emblem; width: 860; color: verdict.color; opacity: 0.8 }
        Icon { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; width: 320; height: 320 }
        Panel { anchors.centerIn: word; width: 720; height: 170; radius: 85; color: Theme.window; border: verdict.color; borderWidth: 6; glow: 24 }
        Label { id: word; x: 220; y: 320; width: parent.width - 440; height: 150; size: 116; color: verdict.color }
    }
}
