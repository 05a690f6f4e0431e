import QtQuick
import Tireless

// Says why an area has nothing to show.
Column {
    property alias sprite: picture.sprite
    property alias textId: words.textId

    anchors.centerIn: parent
    width: parent.width - 80
    spacing: Theme.gap

    Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; opacity: 0.6; sprite: "ui_warning" }
    Caption { id: words; width: parent.width; size: Theme.body; wrap: true }
}
