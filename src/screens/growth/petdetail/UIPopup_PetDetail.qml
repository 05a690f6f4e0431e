import QtQuick
import Tireless

UIPopup_PetDetail {
    anchors.fill: parent
    commonRenderTexture: preview; gradeBack: gradePlate; gradeName: gradeText; petName: window.title; petLevel: levelText
    amount: copiesBar.label; amountSlider: copiesBar; stars: starRow; petTotalStat: totals; skill: skillCard
    levelUpButton: levelUp; starUpButton: starUp; changeButton: exchange

    PopupWindow {
        id: window
        sprite: "tab_pet"; windowWidth: 1020; windowHeight: 1700

        Panel {
            id: stand
            width: parent.width; height: 590
            color: Qt.darker(gradePlate.color, 1.5); shade: Theme.well; radius: 28; light: 0.25

            Rays { id: rays; anchors.centerIn: parent; width: 580; color: Qt.lighter(gradePlate.color, 1.4); opacity: 0.5 }
            Item {
                anchors.fill: parent
                clip: true

                // A pet fills only the lower middle of the picture, which is framed for the hero.
                ModelPreview { id: preview; x: (parent.width - width) / 2; y: 480 - height * 0.85; width: 1200; color: "transparent" }
            }
            Panel {
                id: gradePlate
                x: 20; y: 20; width: 190; height: 60
                light: 0.4

                Label { id: gradeText; anchors { fill: parent; margins: 6 } }
            }
            PetStars { id: starRow; x: 20; y: 92; starSize: 48 }
            UIPopup_PetDetail_HelpButton {
                x: parent.width - 108; y: 20; width: 88; height: 88

                IconButton { anchors.fill: parent; sprite: "ui_help" }
            }
            UIPopup_PetDetail_LeftButton {
                x: 20; y: 230; width: 104; height: 126

                IconButton { anchors.fill: parent; sprite: "ui_previous" }
            }
            UIPopup_PetDetail_RightButton {
                x: parent.width - 124; y: 230; width: 104; height: 126

                IconButton { anchors.fill: parent; sprite: "ui_next" }
            }
            Label { id: levelText; x: 28; y: 514; width: 340; height: 56; size: Theme.large; color: Theme.highlight; align: Qt.AlignLeft }
            CopiesBar { id: copiesBar; x: parent.width - width - 24; y: 518; width: 380; height: 48 }
            Icon { x: copiesBar.x - 64; y: 513; width: 58; height: 58; sprite: "tab_pet" }
        }
        Column {
            y: stand.height + 14
            width: parent.width
            spacing: 14

            Card {
                width: parent.width; height: 280

                Column {
                    x: 20; y: 13

                    Repeater {
                        model: ["stat_attack", "stat_hp", "stat_attack_speed", "stat_move_speed"]

                        PetShareRow {
                            required property string modelData

                            width: stand.width - 40
                            sprite: modelData
                        }
                    }
                }
            }
            PetTotals { id: totals; width: parent.width }
            UIPopup_PetDetail_Skill {
                id: skillCard
                width: parent.width; height: 150
                iconImage: skillPlate.icon; description: skillText

                Card { anchors.fill: parent }
                SkillPlate { id: skillPlate; x: 16; y: 13; width: 120 }
                Label { id: skillText; anchors { fill: parent; margins: 16; leftMargin: 156 } size: 32; align: Qt.AlignLeft; wrap: true }
            }
            Row {
                spacing: Theme.gap

                Cost { width: exchange.width; height: 56; autoView: true; autoViewItemType: Type_Item.PetSoul }
                Cost { width: levelUp.width; height: 56; autoView: true; autoViewItemType: Type_Item.Meat }
            }
        }
        UIPopup_PetDetail_ChangeButton {
            id: exchange
            anchors.bottom: parent.bottom
            width: 240; height: 132

            ExchangeFace { sprite: "icon_pet_soul" }
        }
        UIPopup_PetDetail_LevelUpButton {
            id: levelUp
            anchors { right: parent.right; bottom: parent.bottom }
            width: parent.width - 256; height: 132
            costInfo: feed.cost; fxPosition: rays

            CostButton { id: feed; anchors.fill: parent; textId: Texts.LevelUp }
        }
        UIPopup_PetDetail_StarUpButton {
            id: starUp
            anchors.fill: levelUp
            costInfo: promote.cost; fxPosition: rays

            CostButton { id: promote; anchors.fill: parent; textId: Texts.PetStarUp }
        }
    }
}
