import QtQuick
import Tireless

// The running totals of the modes, of which at most one is shown.
Item {
    component Tally: Pill {
        property alias icon: picture
        property alias label: amount

        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 380
        height: 64
        color: "#d00e1220"

        KeepClear { anchors { fill: parent; leftMargin: -14; topMargin: -10; bottomMargin: -10 } }
        Icon { id: picture; x: -14; y: -10; width: 84; height: 84 }
        Label { id: amount; anchors { fill: parent; leftMargin: 76; rightMargin: 30 } size: Theme.large; color: Theme.highlight }
    }

    UIBattleStageDungeonInfo {
        width: parent.width
        icon: gathered.icon; value: gathered.label; stageName: dungeonName

        Label { id: dungeonName; x: 160; width: parent.width - 320; height: 52; size: 38 }
        KeepClear { anchors.fill: dungeonName }
        Tally { id: gathered }
    }
    UIBattleStageEventInfo {
        width: parent.width
        icon: pumpkins.icon; value: pumpkins.label

        Tally { id: pumpkins; y: 70 }
    }
    UIBattleStageWorldBossTotalDamage {
        width: parent.width
        totalDamage: damage.label

        Tally { id: damage; y: 104; width: 540; icon.sprite: "stat_attack" }
        Label { id: totalCaption; anchors.horizontalCenter: parent.horizontalCenter; y: 62; width: 540; height: 40; size: Theme.small; textId: Texts.HudTotalDamage }
        KeepClear { anchors.fill: totalCaption }
    }
}
