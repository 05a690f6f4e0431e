import QtQuick
import Tireless

// A board's list, and below it the place of the player's own row. Put that row inside it.
Item {
    default property alias ownRow: own.data
    property alias list: entries
    property alias emptyMark: unranked

    data: [
        OnlineList { id: entries; anchors { fill: parent; bottomMargin: 156 } spacing: 8; emptySprite: "menu_rank"; emptyTextId: Texts.RankEmpty },
        Panel {
            y: parent.height - height
            width: parent.width
            height: 144
            color: Theme.well
            border: Theme.blue
            light: 0

            Caption { id: unranked; anchors { fill: parent; margins: 20 } size: Theme.body; textId: Texts.RankNoScore; visible: false }
            Item { id: own; anchors { fill: parent; margins: 12 } }
        }
    ]
}
