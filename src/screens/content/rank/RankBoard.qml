import QtQuick
import Tireless

// A board's list, and below it the place of the player's own row. Put that row inside it.
Item {
    default property alias ownRow: own.ownRow
    property alias list: entries
    property alias emptyMark: own.emptyMark

    data: [
        OnlineList { id: entries; anchors { fill: parent; bottomMargin: 156 } spacing: 8; emptySprite: "menu_rank"; emptyTextId: Texts.RankEmpty },
        OwnRankPanel { id: own; y: parent.height - height; width: parent.width }
    ]
}
