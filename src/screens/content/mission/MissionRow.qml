import QtQuick
import Tireless

UIPopup_Mission_ItemButton {
    required property int modelData

    width: 896
    height: 144
    tableIndex: modelData
    item: reward; name: heading; value: count; maxValue: goal; progress: bar
    progressState: ongoing; completeState: ready; doneState: done; doneState2: taken

    Card { anchors.fill: parent; color: ready.visible ? Theme.raised : Theme.card }
    ItemCell { id: reward; x: 12; y: 9; width: 122; RewardTakenMark { id: taken; radius: 18 } }
    Label { id: heading; x: 154; y: 18; width: 490; height: 48; align: Qt.AlignLeft }
    Bar { id: bar; x: 154; y: 76; width: 490; height: 44; color: done.visible ? Theme.disabled : ready.visible ? Theme.green : Theme.blue }
    Row {
        anchors.centerIn: bar
        spacing: 8

        Label { id: count; size: 30 }
        Label { size: 30; text: "/" }
        Label { id: goal; size: 30 }
    }
    Button {
        id: claim
        x: 666; y: 20; width: 214; height: 104

        Well { id: ongoing; anchors.fill: parent; Caption { anchors.fill: parent; size: 32; textId: Texts.MissionInProgress } }
        Well { id: done; anchors.fill: parent; Label { anchors.fill: parent; color: Theme.good; textId: Texts.MissionDone } }
        Panel {
            id: ready
            anchors.fill: parent
            color: Theme.green; radius: 26; light: 0.45; lip: 10

            Label { anchors { fill: parent; bottomMargin: 8 } size: 38; textId: Texts.InboxClaim }
        }
    }
}
