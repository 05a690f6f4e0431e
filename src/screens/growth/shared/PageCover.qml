import QtQuick
import Tireless

// Covers a page that is not open yet, and keeps presses from it. It shows what waits there, and what opens it.
Well {
    property alias sprite: picture.sprite
    property alias teaserId: teaser.textId
    readonly property alias label: condition.label

    anchors.fill: parent
    blocks: true

    Rays { anchors.centerIn: picture; width: 520; color: Theme.blue; opacity: 0.7 }
    Icon { id: picture; anchors { centerIn: parent; verticalCenterOffset: -140 } width: 320; height: 320 }
    Caption { id: teaser; x: 60; y: parent.height / 2 + 80; width: parent.width - 120; height: 90; size: Theme.body }
    Item {
        x: 40; y: teaser.y + 120; width: parent.width - 80; height: 100

        LockCover { id: condition; color: Theme.window; label.size: 36; label.color: Theme.highlight }
    }
}
