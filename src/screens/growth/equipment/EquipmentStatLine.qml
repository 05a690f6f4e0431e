import QtQuick
import Tireless

// A stat's name, and its value on the right or, when `stacked`, beneath.
EquipmentStat {
    id: line

    property bool stacked: false
    property real size: 32
    readonly property real rowHeight: size + 8
    readonly property real room: stacked ? width : width - caption.width - Theme.gap
    readonly property real valueWidth: pointer.visible ? (room - 46) / 2 : room

    width: parent.width
    height: stacked ? 2 * rowHeight : rowHeight
    statName: caption; statValue: now; nextValue: next; arrow: pointer

    Caption { id: caption; width: Math.min(implicitWidth, line.width); height: line.rowHeight; size: line.size - 2 }
    Row {
        x: line.stacked ? 0 : line.width - width
        y: line.height - height
        spacing: 10

        Label { id: now; width: Math.min(implicitWidth, line.valueWidth); height: line.rowHeight; size: line.size }
        Icon { id: pointer; width: 26; height: line.rowHeight; sprite: "ui_next"; color: Theme.good; visible: false }
        Label { id: next; width: Math.min(implicitWidth, line.valueWidth); height: line.rowHeight; size: line.size; color: Theme.good }
    }
}
