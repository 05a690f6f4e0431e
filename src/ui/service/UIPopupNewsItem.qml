import QtQuick
import Tireless

UIPopup_NewsItem {
    width: 896
    height: message.y + message.height + 34
    title: heading; body: message; day: date

    Card { anchors.fill: parent }
    Label { id: heading; x: 28; y: 18; width: parent.width - 270; height: 56; size: 38; color: Theme.highlight; align: Qt.AlignLeft; literal: true }
    Caption { id: date; anchors { right: parent.right; rightMargin: 28 } y: 18; height: 56 }
    Divider { x: 28; y: 86; width: parent.width - 56 }
    Label { id: message; x: 28; y: 108; width: parent.width - 56; size: 32; align: Qt.AlignLeft; wrap: true; literal: true }
}
