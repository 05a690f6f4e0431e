import QtQuick
import Tireless

// The place of the player's own row on a board, or the word that there is none yet. Put that row inside it.
Panel {
    default property alias ownRow: own.data
    property alias emptyMark: unranked

    height: 144
    color: Theme.well
    border: Theme.blue
    light: 0

    Caption { id: unranked; anchors { fill: parent; margins: 20 } size: Theme.body; textId: Texts.RankNoScore; visible: false }
    Item { id: own; anchors { fill: parent; margins: 12 } }
}
