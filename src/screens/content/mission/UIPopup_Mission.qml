import QtQuick
import Tireless

UIPopup_Mission {
    id: popup

    component MissionTab: UIPopup_Mission_TapButton {
        property alias textId: face.textId
        property alias notices: dot.checkTypes

        name: face.label; tapFocus: face.selection

        TabFace { id: face }
        NoticeDot { id: dot }
    }

    anchors.fill: parent

    PopupWindow {
        titleId: Texts.MissionWindowTitle
        sprite: "menu_mission"
        windowHeight: 1700

        TabRow {
            MissionTab { tap: Type_Mission.Daily; textId: Texts.MissionDailyTab; notices: [Type_Notice.Mission_Daily]; linkWindow: daily }
            MissionTab { tap: Type_Mission.Repetition; textId: Texts.MissionRepeatTab; notices: [Type_Notice.Mission_Achievement]; linkWindow: repeating }
        }
        List {
            id: daily
            anchors { fill: parent; topMargin: 112; bottomMargin: Theme.buttonHeight + 22 }

            Repeater { model: popup.rowsOf(Type_Mission.Daily); MissionRow {} }
        }
        List {
            id: repeating
            anchors.fill: daily
            visible: false

            Repeater { model: popup.rowsOf(Type_Mission.Repetition); MissionRow {} }
        }
        UIPopup_Mission_AllReceiveButton {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 480
            height: Theme.buttonHeight

            ActionButton { id: claimAll; anchors.fill: parent; color: Theme.gold; textId: Texts.InboxClaimAll }
        }
    }
}
