import QtQuick
import Tireless

UIArtifact {
    id: page

    // What each artifact improves, by Type_Artifact.
    readonly property var effects: [
        Texts.Attack, Texts.HP, Texts.CriticalValue, Texts.GoldGain, Texts.ExpGain, Texts.ArtifactGoldDungeonTime,
        Texts.ArtifactStoneDungeonTime, Texts.ArtifactDiceDungeonTime, Texts.ArtifactBossHP, Texts.ArtifactCooldown]

    anchors.fill: parent

    List {
        id: rows
        anchors.fill: parent

        Repeater {
            model: page.artifactCount

            UIArtifact_ItemButton {
                required property int index

                width: rows.cellWidth
                height: 176
                artifactID: index
                icon: picture; fxTarget: plate; name: nameText; level: levelText; maxLevel: cap
                value: now; nextValue: next; nextArrow: pointer; upgradeRate: chance; upgradeRateName: chanceName
                buttonText: upgrade.label; costInfo: upgrade.cost

                Card { anchors.fill: parent }
                CellPlate { id: plate; x: 14; y: 12; width: 148; height: 148; color: "#2f9c9a" }
                Icon { id: picture; anchors { fill: plate; margins: 14 } }
                Row {
                    x: 180; y: 16
                    spacing: Theme.gap

                    Label { id: nameText; width: Math.min(implicitWidth, 400); height: 48; size: 36 }
                    Label { id: levelText; height: 48; size: 32; color: Theme.highlight }
                }
                Row {
                    x: 180; y: 68
                    spacing: 10

                    Label { width: Math.min(implicitWidth, 290); height: 42; size: 30; textId: page.effects[index] ?? 0 }
                    Label { id: now; height: 42; size: 30 }
                    Icon { id: pointer; y: 8; width: 26; height: 26; sprite: "ui_next"; color: Theme.good }
                    Label { id: next; height: 42; size: 30; color: Theme.good }
                }
                Row {
                    x: 180; y: 116
                    spacing: 10

                    Caption { id: cap; width: 180; height: 38; align: Qt.AlignLeft }
                    Caption { id: chanceName; height: 38; textId: Texts.SuccessRate }
                    Label { id: chance; height: 38; size: Theme.small; color: "#8fe3ff" }
                }
                CostButton { id: upgrade; x: parent.width - width - 14; y: 20; width: 270 }
            }
        }
    }
}
