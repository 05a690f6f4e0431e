import QtQuick
import Tireless

// The button with a face. It shows `label`, and whatever else is put inside it.
Button {
    id: button

    property color color: Theme.blue
    property alias textId: caption.textId
    property alias label: caption

    width: 300
    height: Theme.buttonHeight

    Panel {
        anchors.fill: parent
        color: button.interactable ? button.color : Theme.disabled
        opacity: button.alpha
        radius: 26
        light: 0.45
        lip: 10
    }
    Label {
        id: caption
        anchors { fill: parent; margins: 14; topMargin: 6 }
        size: 38
    }
}
