import QtQuick
import Tireless

// A button that names its action above its price.
ActionButton {
    property alias cost: price
    property alias priced: price.visible

    height: 132
    color: price.blocked ? Theme.disabled : Theme.gold
    label.anchors.bottomMargin: price.height + 24
    label.size: Theme.body

    Cost { id: price; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14; bottomMargin: 21 } }
}
