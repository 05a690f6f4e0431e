import QtQuick
import Tireless

// A mode's poster: its monster in a pool of light on the left, its name and a line about it on the right.
Panel {
    id: banner

    property alias sprite: picture.sprite
    property alias titleId: heading.textId
    property alias textId: blurb.textId
    readonly property real textX: height + 20

    width: parent.width
    height: 400
    shade: Qt.darker(color, 3)
    radius: 28
    light: 0.3

    Rays { width: banner.height; x: 10; color: Qt.lighter(banner.color, 1.7); opacity: 0.7 }
    Icon { id: picture; x: 24; y: 14; width: banner.height - 28; height: width }
    Label { id: heading; x: banner.textX; y: 22; width: banner.width - x - 28; height: 76; size: 58; align: Qt.AlignLeft; color: Theme.highlight }
    Label { id: blurb; x: banner.textX; y: 104; width: heading.width; height: banner.height - 200; size: 36; wrap: true; align: Qt.AlignLeft | Qt.AlignTop }
}
