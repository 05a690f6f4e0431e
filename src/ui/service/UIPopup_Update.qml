import QtQuick
import Tireless

UIBasePopup {
    anchors.fill: parent

    PopupWindow {
        titleId: Texts.Update
        sprite: "ui_up"
        windowWidth: 900
        windowHeight: 780
        closable: false

        Well {
            anchors { fill: parent; bottomMargin: Theme.buttonHeight + Theme.margin }

            Icon { anchors.centerIn: present; width: 300; height: 300; sprite: "fx_glow"; color: Theme.gold; opacity: 0.6 }
            Icon { id: present; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 220; height: 220; sprite: "ui_gift" }
            Label { x: 30; y: 284; width: parent.width - 60; height: 140; wrap: true; textId: Texts.UpdateOffer }
        }
        UIPopupUpdate_NextUpdate {
            anchors.bottom: parent.bottom
            width: 340
            height: Theme.buttonHeight

            ActionButton { anchors.fill: parent; color: Theme.raised; textId: Texts.UpdateLater }
        }
        UIPopupUpdate_SaveAndUpdate {
            anchors { bottom: parent.bottom; right: parent.right }
            width: 476
            height: Theme.buttonHeight

            ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.UpdateSave }
        }
    }
}
