import QtQuick
import Tireless

// Lights on its parent's corner while one of `checkTypes` waits: `checkTypes: [Type_Notice.Inbox]`.
UINoticeMark {
    anchors { top: parent.top; right: parent.right; margins: -4 }
    width: 32
    height: 32
    z: 5
    mark: dot

    RedDot { id: dot }
}
