import QtQuick
import Tireless

RewardWindow {
    titleId: Texts.DragonNest

    UIPopup_RewardDragonNest_CloseButton {
        anchors.fill: parent

        ActionButton { id: ok; anchors.fill: parent; color: Theme.gold; textId: Texts.ButtonOk }
    }
}
