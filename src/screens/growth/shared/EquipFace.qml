import QtQuick
import Tireless

// The button that puts something to use, or takes it out of use.
ActionButton {
    property bool worn

    anchors.fill: parent
    color: worn ? Theme.raised : Theme.green
    textId: worn ? Texts.GrowthUnequip : Texts.GrowthEquip
}
