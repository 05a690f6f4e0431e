import QtQuick
import Tireless

// The gold button that enters a mode, and the cover that names what opens it.
ActionButton {
    property alias cover: lock

    anchors.fill: parent
    color: Theme.gold
    textId: Texts.ModeEnter
    label.size: 46
    label.visible: !lock.visible

    LockCover { id: lock; color: Theme.well; blocks: false; radius: 26; label.size: 30; label.wrap: true }
}
