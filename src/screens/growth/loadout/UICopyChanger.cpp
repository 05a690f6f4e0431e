/*
 * Lets the player choose how many copies to exchange and shows what is kept and gained. Offer
 * resets the choice, each amount button passes its wanted total to OnClick, and UpdateInfo hands
 * the result to the subclass's change button.
 */
#include "screens/growth/loadout/UICopyChanger.h"

#include "ui/base/Screen.h"

void UICopyChanger_ChangeButton::SetChangeAmount(int amount) {
    _changeAmount = amount;
    SetButtonInteractable(amount > 0);
}

void UICopyChanger::AwakeImpl() {
    _oneButton->OnClicked = [this] { OnClick(1); };
    _lessButton->OnClicked = [this] { OnClick(_chosen - 1); };
    _moreButton->OnClicked = [this] { OnClick(_chosen + 1); };
    _allButton->OnClicked = [this] { OnClick(_copies); };
}

void UICopyChanger::Offer(const std::string& iconName, int copies, int gainPerCopy) {
    _copies = copies;
    _chosen = 0;
    _gainPerCopy = gainPerCopy;
    _changePerAmount->SetText(Format("x{0}", gainPerCopy));
    ResourceLoad::SetSprite(_image, iconName);
    UpdateInfo();
}

void UICopyChanger::OnClick(int amount) {
    PlaySound("SFX_Click");
    if (_copies <= 0) return;
    // With 5 copies, less at 0 asks for -1 and gives 0, and more at 5 asks for 6 and gives 5.
    _chosen = std::clamp(amount, 0, _copies);
    UpdateInfo();
}

void UICopyChanger::UpdateInfo() {
    _changeAmount->SetText(std::to_string(_chosen));
    _keptAmount->SetText(std::to_string(_copies - _chosen));
    // Widened before multiplying, so a large product does not overflow int.
    _gainAmount->SetText(std::to_string(int64_t{_chosen} * _gainPerCopy));
    ChangeButton().SetChangeAmount(_chosen);
}
