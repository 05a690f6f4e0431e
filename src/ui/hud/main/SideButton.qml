import QtQuick
import Tireless

UIPopup_OpenButton {
    property alias sprite: look.sprite
    property alias textId: look.textId
    property alias notices: dot.checkTypes

    width: 136
    height: 126

    SideFace { id: look }
    NoticeDot { id: dot; anchors { topMargin: 0; rightMargin: 14 } }
}
