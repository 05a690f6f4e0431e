import QtQuick
import Tireless

UIPopup_GachaRate {
    anchors.fill: parent
    levelText: summonLevel; levelRewardText: rewardCaption; levelReward: reward; leftButton: previous; rightButton: next

    PopupWindow {
        titleId: Texts.GachaRates
        sprite: "tab_gacha"
        windowHeight: 1186

        Label { id: summonLevel; x: 140; width: parent.width - 280; height: 104; size: 46; color: Theme.highlight }
        UIPopup_GachaRate_LeftButton {
            id: previous
            width: 124; height: 104

            IconButton { anchors.fill: parent; color: Theme.blue; sprite: "ui_previous" }
        }
        UIPopup_GachaRate_RightButton {
            id: next
            anchors.right: parent.right
            width: 124; height: 104

            IconButton { anchors.fill: parent; color: Theme.blue; sprite: "ui_next" }
        }
        Well {
            y: 124; width: parent.width; height: 620

            Column {
                id: lines
                y: 16; width: parent.width

                Repeater {
                    model: Type_EquipmentGrade.Ancient + 1

                    GachaRateLine { width: lines.width }
                }
            }
        }
        Card {
            anchors { fill: parent; topMargin: 764 }

            Caption { anchors { fill: parent; margins: 40 } size: Theme.body; wrap: true; textId: Texts.GachaHint; visible: !rewardCaption.visible }
            Row {
                id: rewardCaption
                x: 70
                anchors.verticalCenter: parent.verticalCenter
                spacing: 24

                Icon { width: 110; height: 110; sprite: "ui_gift" }
                Label { height: 110; size: 46; textId: Texts.GachaLevelReward }
            }
            GachaCell { id: reward; x: parent.width - width - 30; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
