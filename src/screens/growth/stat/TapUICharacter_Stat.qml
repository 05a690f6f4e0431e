import QtQuick
import Tireless

UICharacterStat {
    component StatRow: UICharacterStat_Stat_Button {
        property alias sprite: face.sprite

        width: parent.width
        height: 156
        statName: face.statName; curLevel: face.curLevel; maxLevel: face.maxLevel; icon: face.icon
        curStat: face.curStat; nextStat: face.nextStat; nextStatArrow: face.arrow; buttonText: face.button.label
        costInfo: face.button.cost; levelLock: face.cover; levelLockLevel: face.cover.label

        StatFace { id: face }
    }

    anchors.fill: parent

    List {
        anchors { fill: parent; topMargin: 92 }

        StatRow { objectName: "Attack"; stat: Type_Stat.Attack; sprite: "stat_attack" }
        StatRow { objectName: "HP"; stat: Type_Stat.HP; sprite: "stat_hp" }
        StatRow { objectName: "HPRecovery"; stat: Type_Stat.HPRecovery; sprite: "stat_recovery" }
        StatRow { objectName: "CriticalRate"; stat: Type_Stat.CriticalRate; sprite: "stat_critical_rate" }
        StatRow { objectName: "CriticalValue"; stat: Type_Stat.CriticalValue; sprite: "stat_critical_value" }
        StatRow { objectName: "SuperCriticalRate"; stat: Type_Stat.SuperCriticalRate; sprite: "stat_super_rate" }
        StatRow { objectName: "SuperCriticalValue"; stat: Type_Stat.SuperCriticalValue; sprite: "stat_super_value" }
        StatRow { objectName: "HyperCriticalRate"; stat: Type_Stat.HyperCriticalRate; sprite: "stat_hyper_rate" }
        StatRow { objectName: "HyperCriticalValue"; stat: Type_Stat.HyperCriticalValue; sprite: "stat_hyper_value" }
    }
    PageHeader { y: 6; itemType: Type_Item.Gold }
    Row {
        anchors.right: parent.right
        spacing: 10

        Repeater {
            model: [1, 10, 100]

            UICharacterStat_Multiple_Button {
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
