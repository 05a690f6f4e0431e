import QtQuick
import Tireless

UIPopup_WorldBossRewardInfo {
    anchors.fill: parent

    PopupWindow {
        titleId: Texts.ModeRewardInfo
        sprite: "ui_gift"
        windowWidth: 900
        windowHeight: 1406

        RewardTierList { textId: Texts.WorldBossRewardHelp; sprite: "stat_attack" }
    }
}
