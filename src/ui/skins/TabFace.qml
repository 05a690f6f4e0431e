import QtQuick
import Tireless

// The look of one tab of a row. The tab's component shows `selection` while it is the chosen one.
Item {
    property alias selection: chosen
    property alias textId: caption.textId
    property alias label: caption

    anchors.fill: parent

    Panel { anchors.fill: parent; color: Theme.card; light: 0.1 }
    Panel { id: chosen; anchors.fill: parent; color: Theme.blue; light: 0.45; lip: 6 }
    Label { id: caption; anchors { fill: parent; margins: 12 } }
}
