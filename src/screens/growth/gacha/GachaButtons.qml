import QtQuick
import Tireless

// The three ways to draw from a panel.
Row {
    id: row

    property alias free: advertDraw
    property alias one: oneDraw
    property alias ten: tenDraws
    property int freeNotice
    readonly property real buttonWidth: (width - 2 * spacing) / 3

    spacing: 10

    GachaButton {
        id: advertDraw
        width: row.buttonWidth; color: Theme.green; textId: Texts.GachaFree; label.anchors.leftMargin: 60

        Icon { x: Math.max(14, (parent.width - advertDraw.label.implicitWidth) / 2 - 30); y: 11; width: 46; height: 46; sprite: "ui_video" }
        NoticeDot { anchors.margins: -10; checkTypes: [row.freeNotice] }
    }
    GachaButton { id: oneDraw; width: row.buttonWidth; color: Theme.blue; textId: Texts.GachaOne }
    GachaButton { id: tenDraws; width: row.buttonWidth; textId: Texts.GachaTen }
}
