import QtQuick
import Tireless

UIPopupPvPReadyItem {
    component Outline: Rectangle {
        anchors { fill: parent; margins: -5 }
        color: "transparent"
        radius: 28
        border { width: 7; color: "white" }
        antialiasing: true
    }
    component Heading: Label { x: 270; y: 24; width: parent.width - 294; height: 64; size: 46; align: Qt.AlignLeft; color: Theme.highlight }
    component Details: Label { y: 98; width: parent.width - x - 24; height: 160; size: 32; wrap: true; align: Qt.AlignLeft | Qt.AlignTop }

    anchors.fill: parent
    title: window.title; list: choices; petSelection: petInfo; skillSelection: skillInfo

    skillItemObj: UIPopupPvPReadyItem_SkillButton {
        width: 168
        height: 168
        skillItem: skill; equipMark: skillInUse; selectionMark: skillChosen

        SkillCell { id: skill; copies: false; enabled: false }
        Outline { id: skillChosen }
        CellTick { id: skillInUse }
    }
    petItemObj: UIPopupPvPReadyItem_PetButton {
        width: 168
        height: 168
        petItem: pet; equipMark: petInUse; selectionMark: petChosen

        PetCell { id: pet; copies: false; enabled: false }
        Outline { id: petChosen }
        CellTick { id: petInUse }
    }

    PopupWindow {
        id: window
        sprite: "menu_pvp"
        windowWidth: 988
        windowHeight: 1280
        corner: UIPopupPvPReadyItem_CloseButton { id: close; CloseFace {} }

        Card {
            width: parent.width
            height: 280

            UIPopupPvPReadyItem_SkillSelectionInfo {
                id: skillInfo
                anchors.fill: parent
                skillItem: shownSkill; skillName: skillHeading; skillExplain: skillText

                SkillCell { id: shownSkill; x: 24; y: 26; width: 222; copies: false; enabled: false; opacity: skillHeading.text === "" ? 0 : 1 }
                Heading { id: skillHeading }
                Details { id: skillText; x: 270 }
            }
            UIPopupPvPReadyItem_PetSelectionInfo {
                id: petInfo
                anchors.fill: parent
                petItem: shownPet; petName: petHeading; description: petText; iconImage: talent

                PetCell { id: shownPet; x: 24; y: 26; width: 222; copies: false; enabled: false; opacity: petHeading.text === "" ? 0 : 1 }
                Heading { id: petHeading }
                Icon { id: talent; x: 270; y: 102; width: 112; height: 112 }
                Details { id: petText; x: 400 }
            }
        }
        List {
            id: choices
            anchors { fill: parent; topMargin: 298; bottomMargin: Theme.buttonHeight + 22 }
            columns: 5
            padding: 22
            emptyTextId: Texts.PvPChooseEmpty
        }
        UIPopupPvPReadyItem_SelectionButton {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 480
            height: Theme.buttonHeight

            ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.PvPChoose }
        }
    }
}
