import QtQuick
import Tireless

RewardWindow {
    UIPopup_CloseButton {
        anchors.fill: parent

        ActionButton { id: ok; anchors.fill: parent; color: Theme.gold; textId: Texts.ButtonOk }
    }
}
