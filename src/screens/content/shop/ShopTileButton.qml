import QtQuick
import Tireless

// The button at the foot of a ShopTile.
ActionButton {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 20 }
    height: 100
    color: Theme.green
}
