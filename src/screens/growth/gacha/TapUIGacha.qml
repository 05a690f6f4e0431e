import QtQuick
import Tireless

UIGachaTap {
    anchors.fill: parent
    ringGachaButton: rings

    PageHeader { id: header; itemType: Type_Item.Diamond; hintId: Texts.GachaHint }
    List {
        anchors { fill: parent; topMargin: header.height }

        GachaCard {
            objectName: "SwordGacha"; gachaType: Type_Gacha.Sword; titleId: Texts.GachaSword; color: "#f0603c"
            prizes: ["icon_sword_17", "icon_sword_21", "icon_sword_26"]
            freeNotice: Type_Notice.Gacha_Free_Sword; rewardNotice: Type_Notice.Gacha_LevelReward_Sword
        }
        GachaCard {
            objectName: "ShieldGacha"; gachaType: Type_Gacha.Shield; titleId: Texts.GachaShield; color: Theme.blue
            prizes: ["icon_shield_17", "icon_shield_21", "icon_shield_26"]
            freeNotice: Type_Notice.Gacha_Free_Shield; rewardNotice: Type_Notice.Gacha_LevelReward_Shield
        }
        GachaCard {
            id: rings
            objectName: "RingGacha"; gachaType: Type_Gacha.Ring; titleId: Texts.GachaRing; color: "#e055a8"
            prizes: ["icon_ring_17", "icon_ring_21", "icon_ring_26"]
            freeNotice: Type_Notice.Gacha_Free_Ring; rewardNotice: Type_Notice.Gacha_LevelReward_Ring
        }
        GachaCard {
            objectName: "SkillGacha"; gachaType: Type_Gacha.Skill; titleId: Texts.GachaSkill; color: Theme.purple
            prizes: ["icon_skill_nova", "icon_skill_lightningbolt", "icon_skill_meteor"]
            freeNotice: Type_Notice.Gacha_Free_Skill; hintId: Texts.GachaSkillHint
        }
        GachaCard {
            objectName: "ArtifactGacha"; gachaType: Type_Gacha.Artifact; titleId: Texts.GachaArtifact; color: "#2fb9a4"
            prizes: ["icon_artifact_tome", "icon_artifact_hourglass", "icon_artifact_chalice"]
            freeNotice: Type_Notice.Gacha_Free_Artifact; hintId: Texts.GachaArtifactHint
        }
    }
}
