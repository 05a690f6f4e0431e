import QtQuick
import Tireless

UIPopup_PetChanger {
    anchors.fill: parent
    image: face.image; keptAmount: face.keptAmount; gainAmount: face.gainAmount
    changeAmount: face.changeAmount; changePerAmount: face.changePerAmount; changeButton: confirm
    oneButton: face.oneButton; lessButton: face.lessButton; moreButton: face.moreButton; allButton: face.allButton

    CopyChangerWindow {
        id: face
        titleId: Texts.PetChangerTitle; hintId: Texts.PetChangerHint; sprite: "icon_pet_soul"; gainType: Type_Item.PetSoul
        cancelPlace: UIPopup_PetChanger_CloseButton {
            anchors.fill: parent

            ActionButton { anchors.fill: parent; color: Theme.raised; textId: Texts.ChangerCancel }
        }
        confirmPlace: UIPopup_PetChanger_ChangeButton {
            id: confirm
            anchors.fill: parent

            ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.ChangerExchange }
        }
    }
}
