import QtQuick
import Tireless

UIGuideQuest_Button {
    objectName: "GuideQuest"
    width: 440
    height: 116
    item: reward; questName: goal; disable: pending; mainMark: mainTag; subMark: subTag
    condition1: counter; condition1_Value: progress; condition1_MaxValue: target; condition2_Name: stage

    component Tag: Panel {
        property alias textId: word.textId

        x: 126
        y: -20
        width: word.width + 28
        height: 38
        radius: 12
        light: 0.4

        Label { id: word; x: 14; height: parent.height; size: Theme.small }
    }

    KeepClear { anchors { fill: parent; leftMargin: -40; topMargin: -20 } }
    Button {
        id: face
        anchors.fill: parent

        Panel {
            anchors { fill: parent; leftMargin: -40 }
            color: pending.visible ? Theme.ink : Theme.gold
            opacity: face.alpha
            radius: 28
            light: 0.45
            glow: pending.visible ? 0 : 20
            glowColor: "#c0ffbe2e"
        }
        Panel { id: pending; anchors { fill: parent; leftMargin: -40 } color: "#80262e45"; shade: color; radius: 28; light: 0; border: "#40ffffff"; borderWidth: 2 }
        ItemCell { id: reward; x: 12; y: 6; width: 104 }
        Label { id: goal; x: 128; y: 22; width: parent.width - 144; height: 42; size: 32; align: Qt.AlignLeft }
        Row {
            id: counter
            x: 128
            y: 66

            Label { id: progress; height: 38; size: 30; color: pending.visible ? Theme.highlight : Theme.text }
            Label { height: 38; size: 30; text: " / " }
            Label { id: target; height: 38; size: 30 }
        }
        Label { id: stage; x: 128; y: 66; width: goal.width; height: 38; size: 30; color: pending.visible ? Theme.highlight : Theme.text; align: Qt.AlignLeft }
        Tag { id: mainTag; color: Theme.blue; textId: Texts.HudQuestMain }
        Tag { id: subTag; color: Theme.purple; textId: Texts.HudQuestSub }
        Tag { x: parent.width - width - 14; color: Theme.green; textId: Texts.HudQuestClaim; visible: !pending.visible }
    }
}
