import QtQuick
import Tireless

// The bars that float over the field. It must cover the screen.
Item {
    UIHpBarController { anchors.fill: parent }
    UIBattleHpBar_OtherHero {
        width: 124
        height: 22
        slider: otherHealth

        KeepClear { anchors.fill: parent }
        Bar { id: otherHealth; anchors.fill: parent; color: "#ff4f4f"; value: 1 }
    }
    UIBattleHpBar_Hero {
        width: 124
        height: 22
        slider: heroHealth

        KeepClear { anchors.fill: parent }
        Bar { id: heroHealth; anchors.fill: parent; value: 1 }
    }
}
