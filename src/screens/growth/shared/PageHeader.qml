import QtQuick
import Tireless

// The top line of a page: how much of its currency the player has, and a hint.
Item {
    property alias itemType: owned.autoViewItemType
    property alias hintId: hint.textId

    width: parent.width
    height: 78

    Cost { id: owned; y: 2; width: 340; height: 62; size: 36; autoView: true }
    Caption { id: hint; x: 360; y: 2; width: parent.width - x - 8; height: 62; size: 30; align: Qt.AlignRight }
}
