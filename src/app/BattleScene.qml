import QtQuick
import Tireless

// Everything here starts visible, so that it joins the bus; the first stage then hides what it has no use for.
UIMain {
    id: screen

    // Where the stage's displays begin, below the player bar.
    readonly property int stageTop: 156
    readonly property int bossBarTop: stageTop + (tabs.open && progress.counting ? 12 : 132)

    anchors.fill: parent

    UICamera {
        anchors.fill: parent

        FieldBars { anchors.fill: parent; clearTop: duelScreen.visible ? 220 : 150 }
        // What tells of the stage being played. The loading cover hides it with the field, so that nothing of a stage
        // that is left stays in sight while the next one is built.
        Item {
            anchors.fill: parent

            Item {
                anchors.fill: parent
                visible: normalScreen.visible

                EdgeShade { height: 330 }
                EdgeShade { y: parent.height - tabs.barHeight - height; height: 400; rotation: 180 }
                // Over an open tab it makes way for the fight, and stands beside the guide quest.
                StageProgress {
                    id: progress
                    x: tabs.open ? parent.width - width - 6 : (parent.width - width) / 2
                    y: tabs.open ? tabs.panelTop - height - 14 : screen.stageTop
                    scale: tabs.open ? 0.85 : 1
                    transformOrigin: Item.BottomRight
                }
                ModeCounters { y: screen.stageTop; width: parent.width }
                UIBattleBossHP {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: screen.bossBarTop
                    width: 640
                    height: 44
                    slider: bossHealth

                    KeepClear { anchors { fill: parent; leftMargin: -36; topMargin: -14; bottomMargin: -14 } }
                    Bar { id: bossHealth; anchors.fill: parent; color: "#ff3d4d" }
                    Icon { x: -36; y: -14; width: 72; height: 72; sprite: "ui_skull" }
                }
            }
            DuelScreen { id: duelScreen; anchors.fill: parent }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                y: duelScreen.visible ? 226 : screen.bossBarTop + 56
                width: timeBar.width

                TimeBar { id: timeBar; dragonNestPosY: 196 }
            }
            BossBanner {
                y: Math.min(parent.height * 0.24, (tabs.open ? tabs.panelTop : parent.height) - Theme.overTab - height)
                width: parent.width
            }
        }
        UIStageLoading {
            anchors.fill: parent
            loading: curtain; inputLock: inputBlocker

            // While the next stage is built, which a slow device may take seconds over, it shows that it is coming.
            Rectangle {
                id: curtain
                anchors.fill: parent
                color: Theme.ink
                visible: false

                Spinner { objectName: "stageLoading"; anchors.centerIn: parent }
            }
        }
        UIRootController {
            anchors.fill: parent
            normal: normalScreen; pvp: duelScreen

            Item {
                id: normalScreen
                anchors.fill: parent

                PlayerBar { width: parent.width }
                SideMenus { y: screen.stageTop + 8; width: parent.width }
                BattleLogManager { x: 14; y: slots.y - 108 }
                CameraButton { x: parent.width - width - 22; y: slots.y - height - 22 }
                // Before the slots, so that its enlarged hit area takes no press from them.
                ChatBar { id: chatLine; x: 16; y: parent.height - tabs.barHeight - 8 - height; width: parent.width - 32; height: 52; chatWindow: chat }
                BattleSlots { id: slots; y: chatLine.y - 14 - height; width: parent.width }
                Item {
                    y: tabs.open ? tabs.panelTop - 128 : slots.y - 18

                    GuideQuestBar {}
                }
                Tabs { id: tabs }
                ChatWindow { id: chat }
            }
        }
        Blocker { id: inputBlocker; objectName: "InputLock"; anchors.fill: parent; visible: false }
        PopupLayers {}
    }
    SleepScreen {}
}
