import QtQuick
import Tireless

UITap_MainButton {
    id: tab

    property alias sprite: picture.sprite
    property alias textId: caption.textId
    property alias notices: dot.checkTypes

    width: parent.width / 8
    height: parent.height
    selection: chosen

    Panel { id: chosen; anchors { fill: parent; margins: 4; topMargin: -10; bottomMargin: -30 } color: Theme.blue; light: 0.45; radius: 24; visible: false }
    Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: chosen.visible ? 2 : 16; width: 96; height: 96; scale: chosen.visible ? 1.12 : 1 }
    // Clear of the rounded ends of the highlight, which long words would reach into.
    Label { id: caption; x: 12; y: 112; width: parent.width - 24; height: 40; size: Theme.small; color: chosen.visible ? Theme.text : Theme.muted }
    NoticeDot { id: dot; anchors.margins: 8 }
}
