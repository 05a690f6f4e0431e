import QtQuick
import Tireless

// The body of a reward table: a word of explanation above the tiers.
Item {
    id: table

    property alias textId: explanation.textId
    property string sprite

    anchors.fill: parent

    Label { id: explanation; x: 10; width: parent.width - 20; height: 130; size: 32; wrap: true; color: Theme.muted }
    List {
        id: tiers
        anchors { fill: parent; topMargin: 146 }

        Repeater {
            model: 6

            UIRewardTier {
                id: tier

                required property int index

                width: tiers.cellWidth
                height: 164
                condition: goal; reward: cell

                Card { anchors.fill: parent }
                Icon { x: 80 - width / 2; y: 80 - width / 2; width: 84 + 10 * tier.index; height: width; sprite: table.sprite }
                Label { id: goal; x: 170; width: parent.width - 350; height: 158; size: 38; align: Qt.AlignLeft }
                ItemCell { id: cell; x: parent.width - 156; y: 10; width: 140 }
            }
        }
    }
}
