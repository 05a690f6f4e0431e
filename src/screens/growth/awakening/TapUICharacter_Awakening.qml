import QtQuick
import Tireless

UICharacterAwakeningStat {
    component StatRow: UICharacterAwakening_Stat_Button {
        property alias sprite: face.sprite

        width: parent.width
        height: 156
        statName: face.statName; curLevel: face.curLevel; maxLevel: face.maxLevel; icon: face.icon
        curStat: face.curStat; nextStat: face.nextStat; nextStatArrow: face.arrow; buttonText: face.button.label; costInfo: face.button.cost

        StatFace { id: face }
    }

    anchors.fill: parent
    lock: cover; lockInfo: cover.label

    List {
        anchors { fill: parent; topMargin: header.height }

        StatRow { objectName: "AddAttack"; stat: Type_Stat.AddAttack; sprite: "stat_attack" }
        StatRow { objectName: "AddHP"; stat: Type_Stat.AddHP; sprite: "stat_hp" }
        StatRow { objectName: "AddHPRecovery"; stat: Type_Stat.AddHPRecovery; sprite: "stat_recovery" }
        StatRow { objectName: "CriticalValue"; stat: Type_Stat.CriticalValue; sprite: "stat_critical_value" }
        StatRow { objectName: "AddGold"; stat: Type_Stat.AddGold; sprite: "stat_gold" }
        StatRow { objectName: "AddExp"; stat: Type_Stat.AddExp; sprite: "stat_exp" }
        StatRow { objectName: "AddUpgradeStone"; stat: Type_Stat.AddUpgradeStone; sprite: "stat_stone" }
        StatRow { objectName: "AddMoveSpeed"; stat: Type_Stat.AddMoveSpeed; sprite: "stat_move_speed" }
        StatRow { objectName: "AddAttackSpeed"; stat: Type_Stat.AddAttackSpeed; sprite: "stat_attack_speed" }
    }
    PageHeader { id: header; itemType: Type_Item.AwakeningStone; hintId: Texts.AwakeningSource }
    PageCover { id: cover; sprite: "icon_monster_megaworm"; teaserId: Texts.TeaserAwakening }
}
