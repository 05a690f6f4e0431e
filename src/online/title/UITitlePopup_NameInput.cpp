/*
 * Checks a nickname in two steps: NicknameRefusal judges it on the device, and only a name that
 * passes goes to the backend. A refusal at either step leaves the form open with an error text.
 */
#include "online/title/UITitlePopup_NameInput.h"

#include "frame/text/BadWords.h"
#include "ui/base/Screen.h"

void UITitlePopup_NameInput::AwakeImpl() {
    _okButton->OnClicked = _nameInput->OnSubmitted = [this] { OnClick(); };
}

void UITitlePopup_NameInput::OnClick() {
    PlaySound("SFX_Click");
    KillTweens(_error);
    _error->setScale(1);
    _error->SetText("");

    const std::string typed = _nameInput->Text();
    // Zero lets the name through; another value is the id of the text that explains the refusal.
    if (const int refusal = NicknameRefusal(typed)) {
        _error->SetTextId(refusal);
        // Two loops make one pulse, up to 1.05 and back to 1.
        ScaleTo(_error, 1.05f, 0.2f).SetLoops(2, true);
        return;
    }
    const auto answer = [self = Handle<UITitlePopup_NameInput>(this)](const std::string&, bool accepted) {
        if (self) self->OnAnswer(accepted);
    };
    SendMessage<MessageID::Call_PlayFab_CheckNickname>({.Nickname = typed, .ResultCallBack = answer});
}

void UITitlePopup_NameInput::OnAnswer(bool accepted) {
    // After a double tap, the first answer has already moved the start-up on.
    if (!IsEnabled()) return;
    accepted ? SendMessage<MessageID::Event_Title_NicknameComplete>()
             : _error->SetTextId(TextManager::Text_NicknameTaken);
}
