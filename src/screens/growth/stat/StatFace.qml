import QtQuick
import Tireless

// A row on which a stat is raised: its icon, level, value now and next, and the button.
Card {
    id: face

    // Without a price the button shows `step`, what one press adds.
    property bool priced: true
    property alias step: added
    property alias sprite: picture.sprite
    property alias icon: picture
    property alias statName: nameText
    property alias curLevel: level
    property alias maxLevel: cap
    property alias curStat: now
    property alias nextStat: next
    property alias arrow: pointer
    property alias button: upgrade
    property alias cover: lock

    anchors.fill: parent

    Well {
        x: 16; y: 14; width: 124; height: 124

        Icon { id: picture; anchors { fill: parent; margins: 10 } }
    }
    Row {
        x: 160; y: 16
        spacing: Theme.gap

        Label { id: nameText; width: Math.min(implicitWidth, 340); height: 44; size: 36 }
        Label { id: level; height: 44; size: 32; color: Theme.highlight }
    }
    Row {
        x: 160; y: 62
        spacing: 10

        Label { id: now; width: Math.min(implicitWidth, 240); height: 42 }
        Icon { id: pointer; y: 6; width: 30; height: 30; sprite: "ui_next"; color: Theme.good; opacity: next.text === "" ? 0 : 1 }
        Label { id: next; width: Math.min(implicitWidth, 240); height: 42; color: Theme.good }
    }
    Caption { id: cap; x: 160; y: 106; height: 34 }
    CostButton {
        id: upgrade
        x: parent.width - width - 14; y: 11; width: 310
        color: face.priced ? Theme.gold : Theme.green
        textId: Texts.Upgrade
        priced: face.priced

        Pill {
            x: 14; y: parent.height - 69; width: parent.width - 28; height: 48
            color: "#e8121726"
            visible: !face.priced

            Label { id: added; anchors.fill: parent; size: 32; color: Theme.highlight }
        }
    }
    LockCover { id: lock; visible: false }
}
