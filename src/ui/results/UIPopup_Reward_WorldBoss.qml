import QtQuick
import Tireless

RewardWindow {
    titleId: Texts.ResultWorldBoss

    UIPopup_RewardWorldBoss_CloseButton {
        anchors.fill: parent

        ActionButton { id: ok; anchors.fill: parent; color: Theme.gold; textId: Texts.ButtonOk }
    }
}
