import QtQuick
import Tireless

UIPopup_GamePass {
    id: popup

    readonly property var levelNotices: [Type_Notice.GamePass_Level1, Type_Notice.GamePass_Level2, Type_Notice.GamePass_Level3,
                                         Type_Notice.GamePass_Level4, Type_Notice.GamePass_Level5, Type_Notice.GamePass_Level6]
    readonly property var stageNotices: [Type_Notice.GamePass_Stage1, Type_Notice.GamePass_Stage2, Type_Notice.GamePass_Stage3,
                                         Type_Notice.GamePass_Stage4, Type_Notice.GamePass_Stage5, Type_Notice.GamePass_Stage6]

    component GroupTab: UIPopup_GamePass_TapGroupButton {
        property alias textId: face.textId
        property alias notices: dot.checkTypes

        name: face.label; tapFocus: face.selection

        TabFace { id: face }
        NoticeDot { id: dot }
    }
    component PassTabs: UIPopup_GamePass_TapGroup {
        id: group

        property var passes
        property var notices

        y: 110

        Repeater {
            model: 6

            UIPopup_GamePass_TapButton {
                id: tab

                required property int index

                x: index * 156; width: 144; height: 88
                tap: group.passes[index]
                name: face.label; tapFocus: face.selection

                TabFace { id: face; label.text: tab.index + 1; label.size: Theme.large }
                NoticeDot { checkTypes: [group.notices[tab.index]] }
            }
        }
    }

    // A GamePassStep's height and the gap below it.
    readonly property real stepPitch: 130 + steps.spacing

    // How far the list would scroll, once all its rows are made, if it stopped at its last step.
    readonly property real stepsRange: rows.total * stepPitch - steps.spacing + 2 * steps.padding - steps.viewHeight

    rows.pitch: stepPitch
    // The reached step comes into view with one whole step above it.
    slotHeight: stepPitch
    // How far the list scrolls: at its end too a whole step stands at the top, the last one then leaving room below it.
    checkHeight: stepsRange + steps.tail

    Component { id: step; GamePassStep {} }

    anchors.fill: parent
    title: heading; description: about; targetName: measure; currentValue: progress; mileageValue: bonus.label
    icon: emblem; scrollRect: steps

    PopupWindow {
        titleId: Texts.PassWindowTitle
        sprite: "menu_pass"
        windowHeight: fullHeight

        TabRow {
            GroupTab { tap: Type_GamePass_Group.Level; textId: Texts.Level; notices: popup.levelNotices }
            GroupTab { tap: Type_GamePass_Group.Stage; textId: Texts.Stage; notices: popup.stageNotices }
        }
        PassTabs {
            gamePassGroup: Type_GamePass_Group.Level; notices: popup.levelNotices
            passes: [Type_GamePass.Level1, Type_GamePass.Level2, Type_GamePass.Level3, Type_GamePass.Level4, Type_GamePass.Level5, Type_GamePass.Level6]
        }
        PassTabs {
            gamePassGroup: Type_GamePass_Group.Stage; notices: popup.stageNotices
            passes: [Type_GamePass.Stage1, Type_GamePass.Stage2, Type_GamePass.Stage3, Type_GamePass.Stage4, Type_GamePass.Stage5, Type_GamePass.Stage6]
        }
        Card {
            y: 214; width: parent.width; height: 216
            color: "#7a4fd0"; shade: "#34246b"; light: 0.35

            Rays { anchors.centerIn: emblem; width: 216 }
            Icon { id: emblem; x: 30; y: 18; width: 176; height: 176 }
            Label { id: heading; x: 236; y: 24; width: 490; height: 64; size: 50; color: Theme.highlight; align: Qt.AlignLeft }
            Label { id: about; x: 236; y: 96; width: 664; height: 92; size: 30; align: Qt.AlignLeft }
            ShopMileageBonus { id: bonus; x: 748; y: 32 }
        }
        Row {
            x: 14; y: 442

            Label { width: 340; height: 60; color: "#a9ccff"; textId: Texts.PassFreeTrack }
            Item {
                width: 216; height: 60

                Pill { anchors { fill: parent; leftMargin: -40; rightMargin: -40 } }
                Row {
                    anchors.centerIn: parent
                    spacing: 12

                    Caption { id: measure; height: 60 }
                    Label { id: progress; height: 60; size: 36; color: Theme.highlight }
                }
            }
            Label { width: 340; height: 60; color: "#d5b8ff"; textId: Texts.PassPaidTrack }
        }
        List {
            id: steps
            anchors { fill: parent; topMargin: 512; bottomMargin: Theme.buttonHeight + 22 }
            tail: popup.stepsRange > 0 ? (popup.stepPitch - popup.stepsRange % popup.stepPitch) % popup.stepPitch : 0

            Repeater { model: popup.rows.first; delegate: step }
            Repeater { model: popup.rows.later; delegate: step }
        }
        UIPopup_GamePass_AllGetButton {
            anchors.bottom: parent.bottom
            width: 450
            height: Theme.buttonHeight

            ActionButton { id: claimAll; anchors.fill: parent; color: Theme.gold; textId: Texts.InboxClaimAll }
        }
        UIPopup_GamePass_PurchaseButton {
            anchors { bottom: parent.bottom; right: parent.right }
            width: 450
            height: Theme.buttonHeight
            price: buy.label; passEnableButton: owned; icon: badge

            ActionButton { id: buy; anchors.fill: parent; color: Theme.purple; label.anchors.leftMargin: 100 }
            Well { id: owned; anchors.fill: parent; Label { anchors { fill: parent; leftMargin: 110; rightMargin: 14 } color: Theme.good; textId: Texts.PassOwned } }
            Icon { id: badge; x: 40; y: 12; width: 84; height: 84 }
        }
    }
}
