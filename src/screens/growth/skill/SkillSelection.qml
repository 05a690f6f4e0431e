import QtQuick
import Tireless

UISkillSelectionInfo {
    id: panel

    skillItem: picture; skillName: nameText; skillExplain: explain

    Card { anchors.fill: parent }
    SkillCell { id: picture; x: 20; y: 18; width: 130 }
    Label { id: nameText; x: 168; y: 24; width: parent.width - 186; height: 70; size: Theme.large; align: Qt.AlignLeft }
    Cost { x: 168; y: 112; width: parent.width - 186; height: 60; size: 34; autoView: true; autoViewItemType: Type_Item.SkillBook }
    Well {
        anchors { fill: parent; margins: Theme.gap; topMargin: 202; bottomMargin: 170 }

        Label { id: explain; anchors { fill: parent; margins: 14 } size: Theme.body; color: Theme.muted; wrap: true; sprite: "ui_down" }
        Caption { anchors.fill: explain; size: Theme.body; wrap: true; textId: Texts.SkillNoExplain; visible: explain.text === "" }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
        height: 132
        spacing: 10

        UISkillSelectionInfo_ChangeButton {
            width: 160
            height: parent.height

            ExchangeFace { sprite: "icon_skillbook" }
        }
        UISkillSelectionInfo_EquipButton {
            id: equip
            width: 160
            height: parent.height

            EquipFace { worn: equip.worn }
        }
        Item {
            width: panel.width - 2 * Theme.gap - 340
            height: parent.height

            UISkillSelectionInfo_UpgradeButton {
                anchors.fill: parent
                fxTarget: picture

                ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.LevelUp }
            }
            UISkillSelectionInfo_PowerUpButton {
                anchors.fill: parent
                fxTarget: picture; costInfo: powerUp.cost

                CostButton { id: powerUp; anchors.fill: parent; textId: Texts.SkillPowerUp }
            }
        }
    }
}
