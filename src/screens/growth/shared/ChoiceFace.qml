import QtQuick
import Tireless

// Looks like a TabFace, for a button that covers itself with `dimmed` while it is not the chosen one.
Item {
    property alias dimmed: dim

    anchors.fill: parent

    Panel { anchors.fill: parent; color: Theme.blue; light: 0.45; lip: 6 }
    Panel { id: dim; anchors.fill: parent; color: Theme.card; light: 0.1 }
}
