import QtQuick
import Tireless

UIPopup_Common {
    anchors.fill: parent
    title: frame.title; content: message; popupWindow: frame
    yes: accept.label; cancel: refuse.label
    yesButton: accept; cancelButton: refuse; okButton: ok

    Dimmer {}
    WindowFrame {
        id: frame
        anchors.centerIn: parent
        width: 900
        height: Math.max(220, Math.min(1200, message.implicitHeight + 70)) + 330
        closable: false

        Well {
            anchors { fill: parent; bottomMargin: Theme.buttonHeight + Theme.margin }
            clip: true

            Label { id: message; anchors.centerIn: parent; width: parent.width - 64; size: 36; wrap: true }
        }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            ActionButton { id: refuse; width: 340; color: Theme.raised }
            ActionButton { id: accept; width: 340; color: Theme.gold }
            ActionButton { id: ok; width: 380; color: Theme.gold; textId: Texts.ButtonOk }
        }
    }
}
