import QtQuick
import Tireless

// The goal on a rail down the middle, the free reward to its left and the paid one to its right.
UIPopup_GamePass_ItemButton {
    // A pass has many steps, and none of them pops in: this cell is much lighter than ItemCell.
    component Reward: UIItem {
        property alias dim: veil
        property alias taken: tick
        property alias color: plate.color

        anchors.fill: parent
        background: plate; icon: picture; amount: count; rate: unused; subGrade: unused; fx: unused

        Panel {
            id: plate
            anchors.fill: parent
            shade: Qt.darker(color, 1.8); light: 0.35; lip: 5
            border: veil.visible || tick.visible ? Theme.ink : Theme.highlight
            borderWidth: veil.visible || tick.visible ? 3 : 5
        }
        Icon { id: picture; x: 26; y: 14; width: 96; height: 96 }
        Label { id: count; x: 130; y: 14; width: 180; height: 96; size: Theme.large }
        Label { id: unused }
        Rectangle { id: veil; anchors.fill: parent; radius: 20; color: "#7010141f" }
        Rectangle {
            id: tick
            anchors.fill: parent
            radius: 20; color: "#b010141f"

            Icon { x: 34; y: 22; width: 84; height: 84; sprite: "ui_check"; color: Theme.good }
        }
    }

    width: 896
    height: 130
    normalItem: freeReward; normalItemDisable: freeReward.dim; normalItemCheck: freeReward.taken; normalButton: free
    passItem: paidReward; passItemDisable: paidReward.dim; passItemCheck: paidReward.taken; passButton: paid
    passItemLock: padlock; number: goal

    Rectangle { x: 440; y: -6; width: 16; height: parent.height + 12; color: freeReward.dim.visible ? Theme.card : Theme.gold }
    Panel { x: 366; y: 30; width: 164; height: 68; radius: 34; color: freeReward.dim.visible ? Theme.card : "#d98e14"; light: 0.35 }
    Label { id: goal; x: 378; y: 30; width: 140; height: 66; size: 32 }
    Button { id: free; width: 340; height: parent.height; Reward { id: freeReward; color: "#3f6fc4" } }
    Button {
        id: paid
        x: 556; width: 340; height: parent.height

        Reward { id: paidReward; color: "#8757d9" }
        Icon { id: padlock; x: 282; y: 8; width: 50; height: 50; sprite: "ui_lock" }
    }
}
