import QtQuick
import Tireless

// One choice of how many levels a press buys.
Item {
    property int multiple
    property alias dimmed: dim

    anchors.fill: parent

    Panel { anchors.fill: parent; color: Theme.blue; light: 0.45; lip: 5 }
    Panel { id: dim; anchors.fill: parent; color: Theme.card; light: 0.1 }
    Label { anchors.fill: parent; size: 32; text: "×" + parent.multiple }
}
