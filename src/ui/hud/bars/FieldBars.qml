import QtQuick
import Tireless

// The bars that float over the field. It must cover the screen; the top `clearTop` of it, where the player's bar or
// the duel's header stands, shows none of them.
Item {
    property real clearTop: 0

    Item {
        y: parent.clearTop
        width: parent.width
        height: parent.height - y
        clip: true

        Item {
            y: -parent.y
            width: parent.width
            height: parent.parent.height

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
    }
}
