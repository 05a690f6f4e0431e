import QtQuick
import Tireless

// Rewards and mail on the left; settings, ranks and the battle modes on the right.
UIBattleStageInfos {
    // The event's button hides itself, and looks again whenever it is switched on.
    buttons: [leftMenu, rightMenu, eventButton]

    Column {
        id: leftMenu
        x: 4

        SideButton {
            objectName: "MissionButton"; type: UIPopup_OpenButton.Mission; sprite: "menu_mission"; textId: Texts.MenuMission
            notices: [Type_Notice.Mission_Daily, Type_Notice.Mission_Achievement]
        }
        SideButton {
            objectName: "AttendanceButton"; type: UIPopup_OpenButton.Attendance; sprite: "menu_attendance"; textId: Texts.MenuAttendance
            notices: [Type_Notice.Attendance]
        }
        SideButton {
            objectName: "PassButton"; type: UIPopup_OpenButton.Pass; sprite: "menu_pass"; textId: Texts.MenuPass
            notices: [Type_Notice.GamePass_Level1, Type_Notice.GamePass_Level2, Type_Notice.GamePass_Level3,
                      Type_Notice.GamePass_Level4, Type_Notice.GamePass_Level5, Type_Notice.GamePass_Level6,
                      Type_Notice.GamePass_Stage1, Type_Notice.GamePass_Stage2, Type_Notice.GamePass_Stage3,
                      Type_Notice.GamePass_Stage4, Type_Notice.GamePass_Stage5, Type_Notice.GamePass_Stage6]
        }
        SideButton {
            objectName: "BuffButton"; type: UIPopup_OpenButton.Buff; sprite: "menu_buff"; textId: Texts.MenuBuff

            BuffLamps { x: parent.width - 12; y: 8 }
        }
        SideButton {
            objectName: "InboxButton"; type: UIPopup_OpenButton.Inbox; sprite: "menu_inbox"; textId: Texts.MenuInbox
            notices: [Type_Notice.Inbox]
        }
        SideButton { objectName: "NewsButton"; type: UIPopup_OpenButton.News; sprite: "menu_news"; textId: Texts.MenuNews }
        SideButton {
            id: eventButton
            objectName: "EventButton"; type: UIPopup_OpenButton.Event_Halloween; sprite: "menu_event"; textId: Texts.MenuEvent
        }
    }
    Column {
        id: rightMenu
        x: parent.width - width - 4

        SideButton { objectName: "SettingButton"; type: UIPopup_OpenButton.Setting; sprite: "menu_setting"; textId: Texts.MenuSetting }
        SideButton { objectName: "RankButton"; type: UIPopup_OpenButton.Rank; sprite: "menu_rank"; textId: Texts.MenuRank }
        UIMain_StageButtonCheck {
            width: childrenRect.width
            height: childrenRect.height

            SideButton { objectName: "StageButton"; type: UIPopup_OpenButton.Stage; sprite: "menu_stage"; textId: Texts.Stage }
        }
        UIMain_DungeonButtonCheck {
            width: childrenRect.width
            height: childrenRect.height

            SideButton {
                objectName: "DungeonButton"; type: UIPopup_OpenButton.Dungeon; sprite: "menu_dungeon"; textId: Texts.MenuDungeon
                notices: [Type_Notice.Dungeon_Gold, Type_Notice.Dungeon_UpgradeStone, Type_Notice.Dungeon_Dice,
                          Type_Notice.Dungeon_Meat]
            }
        }
        SideButton {
            objectName: "AdventureButton"; type: UIPopup_OpenButton.Adventure; sprite: "menu_adventure"; textId: Texts.MenuAdventure
            notices: [Type_Notice.Adventure_DragonNest, Type_Notice.Adventure_DarkArmory]
        }
        SideButton {
            objectName: "WorldBossButton"; type: UIPopup_OpenButton.WorldBoss; sprite: "menu_worldboss"; textId: Texts.MenuWorldBoss
            notices: [Type_Notice.WorldBoss_MegaWorm]
        }
        SideButton { objectName: "PvPButton"; type: UIPopup_OpenButton.PvP; sprite: "menu_pvp"; textId: Texts.MenuPvP }
        UIMain_StageExitButton {
            objectName: "ExitButton"
            width: 136
            height: 126

            SideFace { sprite: "menu_exit"; textId: Texts.MenuExit }
        }
    }
}
