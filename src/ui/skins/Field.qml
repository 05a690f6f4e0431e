import QtQuick
import Tireless

TextField {
    property alias hintId: hint.textId
    property alias maximumLength: typed.maximumLength

    height: 104
    input: typed

    Well { anchors.fill: parent; border: typed.activeFocus ? Theme.blue : Theme.ink; borderWidth: 3 }
    Caption {
        id: hint
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        align: Qt.AlignLeft
        size: Theme.body
        opacity: 0.7
        visible: typed.displayText === ""
    }
    TextInput {
        id: typed
        anchors.fill: parent
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        selectionColor: Theme.blue
        maximumLength: 200
        clip: true
    }
}
