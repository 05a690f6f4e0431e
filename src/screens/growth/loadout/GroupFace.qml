import QtQuick
import Tireless

// The look of the button that steps through the groups.
ActionButton {
    property alias number: digit

    anchors.fill: parent

    Label { x: 12; y: 12; width: parent.width - 24; height: 38; size: 30; textId: Texts.LoadoutGroup }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: 12 }
        spacing: 12

        Label { id: digit; height: 64; size: 58; text: "1" }
        Icon { y: 8; width: 48; height: 48; sprite: "ui_refresh" }
    }
}
