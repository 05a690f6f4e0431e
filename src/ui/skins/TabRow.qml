import QtQuick
import Tireless

// A window's tabs. Its children share the width evenly; each shows a TabFace.
Item {
    readonly property int spacing: 12

    width: parent.width
    height: 96

    function arrange() {
        const pitch = (width + spacing) / children.length
        for (let i = 0; i < children.length; ++i) {
            children[i].x = i * pitch
            children[i].width = pitch - spacing
            children[i].height = height
        }
    }
    onWidthChanged: arrange()
    Component.onCompleted: arrange()
}
