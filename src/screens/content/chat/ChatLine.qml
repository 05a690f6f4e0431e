import QtQuick
import Tireless

// A photo, a name and a speech bubble that grows with its text. The player's own are mirrored.
UIChatText_InfoButton {
    id: line

    property bool mine: false
    readonly property int side: mine ? Qt.AlignRight : Qt.AlignLeft
    readonly property int widestBubble: 700
    readonly property int indent: photo.width + Theme.gap

    width: parent.width
    height: bubble.y + bubble.height
    name: sender; text: words; profilePhoto: photo

    Button {
        anchors.fill: parent
        dips: false

        ProfilePhoto { id: photo; x: line.mine ? line.width - width : 0; y: 4; width: 112; enabled: false }
        Label {
            id: sender
            x: line.mine ? line.width - line.indent - width : line.indent
            width: line.widestBubble
            height: 38
            size: Theme.small
            align: line.side
            color: line.mine ? Theme.highlight : Theme.muted
            literal: true
        }
        Card {
            id: bubble
            x: line.mine ? line.width - line.indent - width : line.indent
            y: 42
            width: words.implicitWidth + 48
            height: Math.max(words.implicitHeight, 38) + 40
            color: line.mine ? "#3f78cf" : Theme.card

            Label { id: words; x: line.mine ? bubble.width - 24 - width : 24; y: 17; width: line.widestBubble - 48; align: line.side; wrap: true; literal: true }
        }
    }
}
