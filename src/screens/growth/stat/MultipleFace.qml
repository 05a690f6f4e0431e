import QtQuick
import Tireless

// One choice of how many levels a press buys.
ChoiceFace {
    property int multiple

    Label { anchors.fill: parent; size: 32; text: "×" + parent.multiple }
}
