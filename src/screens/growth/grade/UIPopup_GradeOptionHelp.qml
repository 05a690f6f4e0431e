import QtQuick
import Tireless

UIPopup_GradeOptionHelp {
    anchors.fill: parent
    percent: chances; info: ranges

    PopupWindow {
        titleId: Texts.Help
        sprite: "ui_help"
        windowWidth: 1040
        windowHeight: 490 + ranges.implicitHeight

        Label { width: parent.width; height: 56; color: Theme.highlight; textId: Texts.GradeOptionChances }
        Well {
            y: 62; width: parent.width; height: 110

            Label { id: chances; anchors.fill: parent; size: Theme.title }
        }
        Label { y: 196; width: parent.width; height: 56; color: Theme.highlight; textId: Texts.GradeOptionRanges }
        Well {
            anchors { fill: parent; topMargin: 258 }

            Label { id: ranges; x: 24; y: 28; width: parent.width - 48; size: 32; align: Qt.AlignLeft }
        }
    }
}
