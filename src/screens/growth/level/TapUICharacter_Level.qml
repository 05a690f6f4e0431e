import QtQuick
import Tireless

UICharacterLevelStat {
    component StatRow: UICharacterLevel_Stat_Button {
        property alias sprite: face.sprite

        width: parent.width
        height: 156
        statName: face.statName; curLevel: face.curLevel; maxLevel: face.maxLevel; icon: face.icon
        curStat: face.curStat; nextStat: face.nextStat; nextStatArrow: face.arrow; buttonText: face.button.label; buttonValue: face.step

        StatFace { id: face; priced: false }
    }

    anchors.fill: parent

    List {
        anchors { fill: parent; topMargin: 268 }

        StatRow { objectName: "Attack"; stat: Type_Stat.Attack; sprite: "stat_attack" }
        StatRow { objectName: "HP"; stat: Type_Stat.HP; sprite: "stat_hp" }
        StatRow { objectName: "HPRecovery"; stat: Type_Stat.HPRecovery; sprite: "stat_recovery" }
        StatRow { objectName: "CriticalValue"; stat: Type_Stat.CriticalValue; sprite: "stat_critical_value" }
        StatRow { objectName: "Hit"; stat: Type_Stat.Hit; sprite: "stat_hit" }
        StatRow { objectName: "Avoid"; stat: Type_Stat.Avoid; sprite: "stat_avoid" }
        StatRow { objectName: "AddGold"; stat: Type_Stat.AddGold; sprite: "stat_gold" }
    }
    UICharacterLevel_Info {
        width: parent.width
        height: 164

        Card { anchors.fill: parent; color: Theme.raised }
        UIUserInfo {
            width: 690
            height: parent.height
            userCard: card; expBar: experience; expValue: expText; name: nickname

            UserCard { id: card; x: 26; y: 18; width: 122 }
            Label { id: nickname; x: 172; y: 20; width: experience.width; height: 54; size: 38; align: Qt.AlignLeft; literal: true }
            Bar { id: experience; x: 168; y: 84; width: parent.width - x; height: 52 }
            Label { id: expText; anchors { fill: experience; leftMargin: 10; rightMargin: 10 } size: 30; textId: Texts.Max }
        }
        UICharacterLevel_Up_Button {
            x: parent.width - width - 28; y: 22; width: 310; height: Theme.buttonHeight
            fxTarget: card

            ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.LevelUp }
        }
    }
    Pill {
        y: 184; width: 340; height: 62
        color: "#e8121726"

        Caption { x: 22; width: 170; height: parent.height; align: Qt.AlignLeft; textId: Texts.LevelStatPoints }
        Cost { id: points; x: 160; width: 200; height: 62; size: 36; plate: false; autoView: true; autoViewItemType: Type_Item.LevelUpPoint }
    }
    UICharacterLevel_Stat_ResetButton {
        x: 356; y: 176; width: 190; height: 78

        ActionButton { anchors.fill: parent; color: Theme.red; textId: Texts.GrowthReset; label.size: 32 }
    }
    Row {
        anchors.right: parent.right
        y: 176
        spacing: 10

        Repeater {
            model: [1, 10, 100]

            UICharacterLevelStat_Multiple_Button {
                id: choice

                required property int modelData

                width: 150
                height: 78
                multiple: modelData; disable: look.dimmed

                MultipleFace { id: look; multiple: choice.multiple }
            }
        }
    }
}
