import QtQuick
import Tireless

UIBasePopup {
    component Grade: PetGachaRates {
        id: group

        width: parent.width
        height: line.height + pets.height + 22
        rate: line

        GachaRateLine { id: line; width: group.width }
        Grid {
            id: pets
            x: 18; y: line.height
            columns: 5
            spacing: 10

            Repeater {
                model: group.petCount(group.grade)

                DropCell { width: 164 }
            }
        }
    }

    anchors.fill: parent

    PopupWindow {
        titleId: Texts.GachaRates
        sprite: "tab_pet"
        windowHeight: 1050

        List {
            anchors.fill: parent

            Grade { grade: Type_BattlePetGrade.Epic }
            Grade { grade: Type_BattlePetGrade.Rare }
            Grade { grade: Type_BattlePetGrade.Normal }
        }
    }
}
