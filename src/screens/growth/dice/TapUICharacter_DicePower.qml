import QtQuick
import Tireless

UICharacterDicePower {
    id: page

    component StatRow: UICharacterDicePower_Stat {
        id: row

        property alias sprite: picture.sprite
        property alias color: fill.color

        width: parent.width
        height: (parent.height - 32) / 5
        statName: nameText; statValue: total; addStatValue: gain; progress: fill; fx: flash

        Card { anchors.fill: parent }
        Panel { id: flash; anchors.fill: parent; color: Theme.highlight; radius: 22; borderWidth: 0 }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width
            height: 96

            Icon { id: picture; x: 18; y: 6; width: 80; height: 80 }
            Label { id: nameText; x: 116; y: 6; width: 400; height: 44; align: Qt.AlignLeft }
            Label { id: total; x: row.width - 344; y: 6; width: 320; height: 44; color: Theme.highlight; align: Qt.AlignRight }
            Bar { id: fill; x: 112; y: 52; width: row.width - 132; height: 30 }
            // Beside the total, on the line of the name, where it rises without reaching the row above.
            Label { id: gain; x: total.x - width; width: 260; height: 56; size: 40; color: Theme.good; align: Qt.AlignRight }
        }
    }

    anchors.fill: parent
    lock: cover; lockLevel: cover.label; progress: rolled; progressValue: rolls

    Row {
        spacing: 8

        Repeater {
            model: page.groupCount

            UICharacterDicePower_GroupButton {
                id: tier

                required property int index

                width: (page.width - 92) / page.groupCount - 8
                height: 84
                group: index; enable: face.selection

                TabFace { id: face }
                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Label { size: 32; textId: Texts.DiceTier }
                    Label { size: 32; text: tier.index + 1 }
                }
            }
        }
    }
    UICharacterDicePower_HelpButton {
        anchors.right: parent.right
        width: 84
        height: 84

        IconButton { anchors.fill: parent; sprite: "ui_help" }
    }
    Item {
        anchors { fill: parent; topMargin: 98 }

        Caption { x: 4; width: 140; height: 56; size: 30; textId: Texts.DiceRolls }
        Bar { id: rolled; x: 152; y: 3; width: parent.width - x; height: 50; color: Theme.purple }
        Label { id: rolls; anchors.fill: rolled }
        Well {
            anchors { fill: parent; topMargin: 66; bottomMargin: 144 }

            Column {
                anchors { fill: parent; margins: 12 }
                spacing: 8

                StatRow { stat: Type_DicePowerStat.AddAttack; sprite: "stat_attack"; color: "#ff8a5c" }
                StatRow { stat: Type_DicePowerStat.AddHP; sprite: "stat_hp"; color: "#ff5c72" }
                StatRow { stat: Type_DicePowerStat.AddHPRecovery; sprite: "stat_recovery"; color: "#6fe37c" }
                StatRow { stat: Type_DicePowerStat.CriticalValue; sprite: "stat_critical_value"; color: "#ffd84d" }
                StatRow { stat: Type_DicePowerStat.SuperCriticalValue; sprite: "stat_super_value"; color: "#ff7a3d" }
            }
        }
        Cost { y: parent.height - 102; width: 360; height: 68; size: 36; autoView: true; autoViewItemType: Type_Item.Dice }
        UICharacterDicePower_ResetButton {
            x: 384; y: parent.height - height; width: 220; height: roll.height

            ActionButton { anchors.fill: parent; color: Theme.red; textId: Texts.GrowthReset }
        }
        UICharacterDicePower_GetButton {
            anchors { right: parent.right; bottom: parent.bottom }
            width: 428
            height: roll.height
            costInfo: roll.cost

            CostButton { id: roll; width: parent.width; textId: Texts.DiceRoll }
        }
        PageCover { id: cover; sprite: "icon_monster_dice"; teaserId: Texts.TeaserDice }
    }
}
