import QtQuick
import Tireless

UITitlePopup_Terms {
    component CheckRow: Button {
        property alias textId: caption.textId

        width: parent.width
        height: 92

        Well {
            y: 12; width: 68; height: 68; radius: 14

            Icon { anchors { fill: parent; margins: -4 } sprite: "ui_check" }
        }
        Label { id: caption; x: 90; width: parent.width - 90; height: parent.height; align: Qt.AlignLeft }
    }
    component Document: List {
        property alias label: words

        width: parent.width
        height: 340
        padding: 24

        Caption { id: words; width: parent.width; wrap: true; align: Qt.AlignLeft }
    }

    anchors.fill: parent
    ppText: privacy.label; tosText: service.label; boxes: form; okButton: ok

    PopupWindow {
        titleId: Texts.TitleTerms
        sprite: "menu_mission"
        closable: false
        windowHeight: 1400

        Column {
            id: form
            width: parent.width

            Document { id: privacy }
            CheckRow { textId: Texts.TitleAgreePrivacy }
            Document { id: service }
            CheckRow { textId: Texts.TitleAgreeTerms }
            CheckRow { textId: Texts.TitleAgreePush }
            CheckRow { textId: Texts.TitleAgreeNightPush }
        }
        ActionButton { id: ok; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 520; color: Theme.gold; textId: Texts.TitleAgree }
    }
}
