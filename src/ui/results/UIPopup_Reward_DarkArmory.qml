import QtQuick
import Tireless

RewardWindow {
    titleId: Texts.DarkArmory

    UIPopup_RewardDarkArmory_CloseButton {
        anchors.fill: parent

        ActionButton { id: ok; anchors.fill: parent; color: Theme.gold; textId: Texts.ButtonOk }
    }
}
