import QtQuick
import Tireless

UIPopup_WorldBoss {
    component Tab: UIPopup_WorldBoss_MenuButton {
        property alias textId: face.textId

        name: face.label; tapFocus: face.selection

        TabFace { id: face }
    }
    component Board: RankBoard {
        property alias mine: ownRank

        anchors { fill: parent; topMargin: 416; bottomMargin: 164 }

        WorldBossRankRow { id: ownRank; visible: false }
    }

    anchors.fill: parent

    PopupWindow {
        titleId: Texts.WorldBossTitle
        sprite: "menu_worldboss"
        windowWidth: 1040
        windowHeight: fullHeight
        corner: UIPopup_WorldBoss_CloseButton { id: close; CloseFace {} }

        TabRow {
            Tab { objectName: "BattleTab"; tap: Type_WorldBossTab.Battle; linkWindow: battle; textId: Texts.ModeTabBattle }
            Tab { objectName: "RewardTab"; tap: Type_WorldBossTab.Reward; linkWindow: reward; textId: Texts.ModeTabReward }
        }
        UIPopup_WorldBoss_Info {
            id: battle
            anchors { fill: parent; topMargin: 112 }
            costInfo: tickets; list: board.list; myInfo: board.mine; myRankEmpty: board.emptyMark

            ModeBanner {
                color: "#a8386a"
                sprite: "icon_monster_megaworm"
                titleId: Texts.WorldBossTitle
                textId: Texts.WorldBossHelp

                ModeHolding { id: tickets; x: parent.textX; y: 312 }
            }
            Board { id: board }
        }
        UIPopup_WorldBoss_DailyInfo {
            id: reward
            anchors.fill: battle
            visible: false
            costInfo: twinTickets; myInfo: ownBest; myRankEmpty: ownPlace.emptyMark

            ModeBanner {
                color: "#2f7fa8"
                sprite: "icon_awakening_stone"
                titleId: Texts.AwakeningStone
                textId: Texts.WorldBossStoneHelp

                ModeHolding { id: twinTickets; x: parent.textX; y: 312; width: 190 }
                ModeHolding { x: parent.textX + 202; y: 312; width: 336; autoView: true; autoViewItemType: Type_Item.AwakeningStone }
            }
            Item {
                anchors { fill: parent; topMargin: 416; bottomMargin: 320 }

                RewardTierList { textId: Texts.WorldBossRewardHelp; sprite: "stat_attack" }
            }
            OwnRankPanel {
                id: ownPlace
                y: parent.height - 164 - height
                width: parent.width

                WorldBossRankRow { id: ownBest; visible: false }
            }
        }
        UIPopup_WorldBoss_RewardInfoButton {
            anchors.bottom: parent.bottom
            width: 348
            height: 144

            ActionButton { anchors.fill: parent; textId: Texts.ModeRewardInfo }
        }
        UIPopup_WorldBoss_EnterButton {
            anchors { bottom: parent.bottom; right: parent.right }
            width: 620
            height: 144
            stageLock: enter.cover; lockInfo: enter.cover.label

            ModeEnterFace { id: enter }
        }
    }
}
