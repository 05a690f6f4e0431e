/*
 * Collects the player's consents in _terms and sends them when OK is tapped. A tap flips one flag,
 * then UpdateButton redraws the marks and decides whether OK can be pressed, so the flags are the
 * truth and the marks only mirror them.
 */
#include "online/title/UITitlePopup_Terms.h"

#include "ui/base/Screen.h"

namespace {

/// In the order of the layout.
enum CheckBox { PrivacyBox, TermsBox, PushBox, NightPushBox };

}  // namespace

void UITitlePopup_Terms::AwakeImpl() {
    for (Button* box : FindAll<Button>(_boxes)) {
        // The box's index is the number of marks gathered so far, so the boxes have to lie in the
        // order of the CheckBox enum.
        box->OnClicked = [this, index = static_cast<int>(_marks.size())] { OnClickYes(index); };
        _marks.push_back(FindAll<Icon>(box).front());
    }
    _okButton->OnClicked = [this] { OnClickOK(); };
    UpdateButton();
}

void UITitlePopup_Terms::AddMessageListener() {
    // OK stays disabled from the tap until this failure message, which allows another attempt.
    AddListener<MessageID::Event_Title_TermsFailed>([this] {
        _terms.PPYes = _terms.TOSYes = true;
        _okButton->SetInteractable(true);
    });
}

void UITitlePopup_Terms::OnEnable() {
    _ppText->SetText(ResourceLoad::GetTranslatedTextAsset("PrivacyPolicy").value_or(""));
    _tosText->SetText(ResourceLoad::GetTranslatedTextAsset("TermsOfService").value_or(""));
}

// With push off, ticking night push turns both on; with both on, unticking push turns both off.
void UITitlePopup_Terms::OnClickYes(int index) {
    PlaySound("SFX_Click");
    if (index == PrivacyBox) _terms.PPYes = !_terms.PPYes;
    if (index == TermsBox) _terms.TOSYes = !_terms.TOSYes;
    if (index == PushBox) _terms.Push = !_terms.Push;
    if (index == NightPushBox) _terms.NightPush = !_terms.NightPush;
    // Night notices need notices.
    if (_terms.NightPush && !_terms.Push) _terms.Push = _terms.NightPush = index == NightPushBox;
    UpdateButton();
}

void UITitlePopup_Terms::OnClickOK() {
    PlaySound("SFX_Click");
    _okButton->SetInteractable(false);
    SendMessage<MessageID::Event_Title_TermsComplete>(_terms);
}

void UITitlePopup_Terms::UpdateButton() {
    const bool ticked[] = {_terms.PPYes, _terms.TOSYes, _terms.Push, _terms.NightPush};
    for (size_t i = 0; i < std::size(ticked); ++i) ::SetActive(_marks.at(i), ticked[i]);
    // The two push choices are optional and do not hold OK back.
    _okButton->SetInteractable(_terms.PPYes && _terms.TOSYes);
}
