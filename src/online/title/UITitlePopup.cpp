/*
 * Runs the consent form and the nickname form of the title. The consent form keeps its choices in
 * _terms, redraws the check marks from them after each tap, and sends them off on OK. The nickname
 * form checks the text locally before it asks the backend, and reports completion only when the
 * name is accepted.
 */
#include "online/title/UITitlePopup.h"

#include "frame/text/BadWords.h"
#include "ui/base/Screen.h"

void UITitlePopup_Terms::AwakeImpl() {
    for (Button* box : FindAll<Button>(_boxes)) {
        // The index is taken before the push below, so the first box gets 0, the second 1, and it
        // matches the box's place in _marks.
        box->OnClicked = [this, index = static_cast<int>(_marks.size())] { OnClickYes(index); };
        _marks.push_back(FindAll<Icon>(box).front());
    }
    _okButton->OnClicked = [this] { OnClickOK(); };
    // Has to follow the loop, because it reads the marks by index.
    UpdateButton();
}

void UITitlePopup_Terms::AddMessageListener() {
    // Gives back the button that OnClickOK disabled, so the player can try again.
    AddListener<MessageID::Event_Title_TermsFailed>([this] {
        _terms.PPYes = _terms.TOSYes = true;
        _okButton->SetInteractable(true);
    });
}

void UITitlePopup_Terms::OnEnable() {
    _ppText->SetText(ResourceLoad::GetResourceTextAsset("PrivacyPolicy").value_or(""));
    _tosText->SetText(ResourceLoad::GetResourceTextAsset("TermsOfService").value_or(""));
}

// The tapped box settles a conflict between the push choices: ticking night push while push is off
// turns both on, and unticking push while night push is on turns both off.
void UITitlePopup_Terms::OnClickYes(int index) {
    PlaySound("SFX_Click");
    if (index == 0) _terms.PPYes = !_terms.PPYes;
    if (index == 1) _terms.TOSYes = !_terms.TOSYes;
    if (index == 2) _terms.Push = !_terms.Push;
    if (index == 3) _terms.NightPush = !_terms.NightPush;
    // Night notices need notices.
    if (_terms.NightPush && !_terms.Push) _terms.Push = _terms.NightPush = index == 3;
    UpdateButton();
}

void UITitlePopup_Terms::OnClickOK() {
    PlaySound("SFX_Click");
    _okButton->SetInteractable(false);
    SendMessage<MessageID::Event_Title_TermsComplete>(_terms);
}

void UITitlePopup_Terms::UpdateButton() {
    const bool ticked[] = {_terms.PPYes, _terms.TOSYes, _terms.Push, _terms.NightPush};
    // Needs four marks; at() throws if the layout held fewer boxes.
    for (size_t i = 0; i < std::size(ticked); ++i) ::SetActive(_marks.at(i), ticked[i]);
    _okButton->SetInteractable(_terms.PPYes && _terms.TOSYes);
}

void UITitlePopup_NameInput::AwakeImpl() { _okButton->OnClicked = _nameInput->OnSubmitted = [this] { OnClick(); }; }

void UITitlePopup_NameInput::OnClick() {
    PlaySound("SFX_Click");
    // Stops a pulse still running from the last refusal, so the scale reset below is not
    // overwritten.
    KillTweens(_error);
    _error->setScale(1);
    _error->SetText("");

    const std::string typed = _nameInput->Text();
    if (const int refusal = NicknameRefusal(typed)) {
        _error->SetTextId(refusal);
        ScaleTo(_error, 1.05f, 0.2f).SetLoops(2, true);
        return;
    }
    // The answer can arrive after the form is gone, so the handle is tested before use.
    const auto answer = [self = Handle<UITitlePopup_NameInput>(this)](const std::string&, bool accepted) {
        if (self) self->OnAnswer(accepted);
    };
    SendMessage<MessageID::Call_PlayFab_CheckNickname>({.Nickname = typed, .ResultCallBack = answer});
}

void UITitlePopup_NameInput::OnAnswer(bool accepted) {
    constexpr int Text_NicknameTaken = 10018;
    // After a double tap, the first answer has already moved the start-up on.
    if (!IsEnabled()) return;
    accepted ? SendMessage<MessageID::Event_Title_NicknameComplete>() : _error->SetTextId(Text_NicknameTaken);
}
