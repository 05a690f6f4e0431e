/*
 * Renames the player in two stages. A click checks the typed name locally and asks the backend
 * about it; the answer, if it accepts the name, sends the rename message and closes the popup. The
 * number of earlier changes decides whether the free or the paid button is shown.
 */
#include "screens/content/profile/UIPopup_NameChange.h"

#include "frame/text/BadWords.h"
#include "ui/base/Screen.h"

void UIPopup_UserInfo_NicknameButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_NameChange); }

void UIPopup_NameChange::AwakeImpl() {
    _button_Normal->OnClicked = [this] { OnClick(false); };
    _button_Buy->OnClicked = [this] { OnClick(true); };
    _costInfo->Set_Type(Type_Item::Diamond, GameDefine::NickNameChangeCost);
}

void UIPopup_NameChange::OnEnable() {
    const bool free = UserData()->NickNameChangeCount() <= 0;
    ::SetActive(_button_Normal, free);
    ::SetActive(_button_Buy, !free);
}

void UIPopup_NameChange::OnClick(bool paid) {
    PlaySound("SFX_Click");
    // A pulse from an earlier refusal may be cut off midway, so the scale is put back by hand.
    KillTweens(_error);
    _error->setScale(1);
    _error->SetText("");

    const std::string typed = _nameInput->Text();
    // The backend keeps a very short name padded with a blank.
    if (TrimEnd(typed) == TrimEnd(UserData()->Name())) return;
    // Zero means the name is acceptable; anything else is the id of the text that says why not.
    if (const int refusal = NicknameRefusal(typed)) {
        _error->SetTextId(refusal);
        ScaleTo(_error, 1.05f, 0.2f).SetLoops(2, true);
        return;
    }
    if (!IsAffordable(paid)) return;
    // The answer can arrive after the popup is gone, so the callback holds a Handle and tests it
    // instead of capturing a bare this.
    const auto answer = [self = Handle<UIPopup_NameChange>(this), paid](const std::string& name, bool accepted) {
        if (self) self->OnAnswer(name, accepted, paid);
    };
    SendMessage<MessageID::Call_PlayFab_CheckNickname>({.Nickname = typed, .ResultCallBack = answer});
}

void UIPopup_NameChange::OnAnswer(const std::string& name, bool accepted, bool paid) {
    if (!accepted) return _error->SetTextId(TextManager::Text_NicknameTaken);
    // Checked again, because diamonds may have been spent while the backend was being asked.
    if (!IsAffordable(paid)) return;
    SendMessage<MessageID::Event_User_NickNameChanged>(name);
    ClosePopup(PopupName::UIPopup_NameChange);
}

bool UIPopup_NameChange::IsAffordable(bool paid) {
    if (!paid || UserData()->GetItemValue(Type_Item::Diamond) >= GameDefine::NickNameChangeCost) return true;
    ShowLackToast(Type_Item::Diamond);
    return false;
}
