import QtQuick
import Tireless

UIPopup_SkillChanger {
    anchors.fill: parent
    image: face.image; keptAmount: face.keptAmount; gainAmount: face.gainAmount
    changeAmount: face.changeAmount; changePerAmount: face.changePerAmount; changeButton: confirm
    oneButton: face.oneButton; lessButton: face.lessButton; moreButton: face.moreButton; allButton: face.allButton

    CopyChangerWindow {
        id: face
        titleId: Texts.SkillChangerTitle; hintId: Texts.SkillChangerHint; sprite: "icon_skillbook"; gainType: Type_Item.SkillBook
        cancelPlace: UIPopup_SkillChanger_CloseButton {
            anchors.fill: parent

            ActionButton { anchors.fill: parent; color: Theme.raised; textId: Texts.ChangerCancel }
        }
        confirmPlace: UIPopup_SkillChanger_ChangeButton {
            id: confirm
            anchors.fill: parent

            ActionButton { anchors.fill: parent; color: Theme.gold; textId: Texts.ChangerExchange }
        }
    }
}
