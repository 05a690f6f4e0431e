import QtQuick
import Tireless

UIBasePopup {
    anchors.fill: parent

    PopupWindow {
        titleId: Texts.ReviewTitle
        sprite: "ui_star"
        windowWidth: 900
        windowHeight: 860

        Well {
            anchors { fill: parent; bottomMargin: Theme.buttonHeight + Theme.margin }

            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 230; height: 230; sprite: "icon_pet_fox" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 250
                spacing: 10

                Repeater { model: 5; Icon { width: 104; height: 104; sprite: "ui_star" } }
            }
            Label { x: 30; y: 370; width: parent.width - 60; height: 140; wrap: true; textId: Texts.ReviewAsk }
        }
        UIPopupReview_Button {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 440
            height: Theme.buttonHeight

            ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.ReviewWrite }
        }
    }
}
