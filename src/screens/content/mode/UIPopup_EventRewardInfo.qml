import QtQuick
import Tireless

UIPopup_EventRewardInfo {
    anchors.fill: parent

    PopupWindow {
        titleId: Texts.ModeRewardInfo
        sprite: "ui_gift"
        windowWidth: 900
        windowHeight: 1406

        RewardTierList { textId: Texts.EventRewardHelp; sprite: "icon_monster_pumpkin" }
    }
}
