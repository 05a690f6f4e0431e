import QtQuick
import Tireless

// The stage's name over its kill bar, between the auto-fight toggle and the boss button. The bar hides itself in the
// modes that count no kills; the toggle and the button decide for themselves.
Item {
    // Whether the kill bar is shown, which only the modes that count kills do.
    readonly property bool counting: bar.visible

    width: 740
    height: 116

    UIBattleStageProgress {
        id: bar
        anchors.fill: parent
        slider: kills; stageName: title; mark: runner; point: pointer; autoButton: autoFight

        KeepClear { x: 136; width: parent.width - 250; height: 100 }
        Label { id: title; x: 140; width: parent.width - 280; height: 52; size: 38 }
        Bar { id: kills; x: 136; y: 58; width: parent.width - 250; height: 32; color: value < 1 ? "#45c8ff" : Theme.gold }
        Item {
            id: runner
            anchors.fill: kills

            Icon { x: 4 + (kills.width - 64) * kills.value; y: -12; width: 52; height: 52; sprite: "icon_monster_slime" }
        }
    }
    UIBattleBossAutoFight {
        id: autoFight
        objectName: "BossAutoButton"
        x: 6
        y: 42
        width: 120
        height: 62
        enableImage: lit

        KeepClear { anchors.fill: parent }
        Pill { anchors.fill: parent; border: "#40ffffff"; borderWidth: 2 }
        Panel { id: lit; anchors.fill: parent; color: Theme.green; radius: 31; light: 0.45; glow: 12; glowColor: "#9052c768"; visible: false }
        Label { anchors { fill: parent; margins: 8 } size: Theme.small; color: lit.visible ? Theme.text : Theme.muted; textId: Texts.HudAuto }
    }
    UIBattleStageBossCall {
        id: bossCall
        objectName: "BossButton"
        x: parent.width - width - 14
        y: 6
        width: 108
        height: 108
        lock: padlock

        KeepClear { anchors { fill: parent; topMargin: -4; rightMargin: -4 } }
        Button {
            id: callButton
            anchors.fill: parent

            Panel {
                anchors.fill: parent
                color: callButton.interactable ? Theme.red : Theme.raised
                radius: 54
                light: 0.45
                lip: 6
                glow: callButton.interactable ? 22 : 0
                glowColor: "#c0ffbe2e"
            }
            Icon { x: 20; y: 10; width: 68; height: 68; sprite: "ui_skull"; grey: !callButton.interactable }
            Label { y: 72; width: parent.width; height: 36; size: Theme.small; textId: Texts.HudBoss }
            Icon { id: padlock; x: 68; y: -4; width: 44; height: 44; sprite: "ui_lock" }
        }
    }
    Ticker {
        id: pointer
        anchors { top: bossCall.bottom; horizontalCenter: bossCall.horizontalCenter }
        width: 96
        height: 96
        visible: false

        KeepClear { anchors { fill: parent; topMargin: 8; bottomMargin: -40 } }
        Icon { y: 22 + 14 * Math.sin(pointer.time * 9); width: 96; height: 96; sprite: "ui_up" }
    }
}
