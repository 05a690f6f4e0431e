import QtQuick
import Tireless

// Rows or cells that flick up and down. Put them inside it, or spawn them into Content().
ScrollView {
    id: list

    default property alias rows: grid.data
    property alias columns: grid.columns
    property int spacing: 12
    property int padding: 14
    // Room after the last row, beyond the padding.
    property real tail: 0
    property real indent: 0
    property int emptyTextId: Texts.ListEmpty
    property string emptySprite: "ui_empty"
    property alias background: well.visible
    readonly property real cellWidth: (width - 2 * padding - (columns - 1) * spacing) / columns
    // The height through which the rows are seen.
    readonly property real viewHeight: flick.height
    // How far the rows made so far scroll.
    readonly property real range: Math.max(0, flick.contentHeight - flick.height)
    // 1 is the top, 0 the bottom; 0 too while everything fits.
    readonly property real position: flick.contentHeight > flick.height ? 1 - flick.contentY / (flick.contentHeight - flick.height) : 0

    flickable: flick
    content: grid

    data: [
        Well { id: well; anchors.fill: parent },
        Flickable {
            id: flick
            anchors { fill: parent; topMargin: 3; bottomMargin: 3 }
            contentHeight: grid.height + 2 * list.padding + list.tail
            flickableDirection: Flickable.VerticalFlick
            maximumFlickVelocity: 6000
            flickDeceleration: 4000
            clip: true

            Grid {
                id: grid
                x: list.padding + list.indent
                y: list.padding - 3
                width: list.width - 2 * list.padding
                columns: 1
                spacing: list.spacing
            }
        },
        Rectangle {
            x: list.width - 9
            y: 10 + (list.height - 20 - height) * Math.max(0, Math.min(1, flick.contentY / Math.max(1, flick.contentHeight - flick.height)))
            width: 6
            height: Math.max(60, (list.height - 20) * flick.height / Math.max(1, flick.contentHeight))
            radius: 3
            color: "#50ffffff"
            visible: flick.contentHeight > flick.height + 8
        },
        StateNote {
            visible: grid.height === 0 && list.status !== ScrollView.Loading
            sprite: list.status === ScrollView.Failed ? "ui_warning" : list.emptySprite
            textId: list.status === ScrollView.Failed ? Texts.ListFailed : list.emptyTextId
        },
        Spinner { anchors.centerIn: parent; visible: list.status === ScrollView.Loading }
    ]
}
