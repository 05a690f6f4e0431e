/*
 * Provides the buttons and tabs around the pass list. They hold no pointer to the popup: choices
 * and claims travel as messages, and the purchase button learns which pass is shown from the same
 * selection message that the popup hears.
 */
#include "screens/content/pass/UIPopup_GamePass_Buttons.h"

#include "engine/Numbers.h"
#include "rules/Data_GamePass.h"
#include "screens/content/shop/Purchase.h"
#include "ui/base/Screen.h"

void UIPopup_GamePass_AllGetButton::AddMessageListener() {
    AddListener<MessageID::Event_GamePass_Rewarded>(&UIPopup_GamePass_AllGetButton::UpdateButton);
    AddListener<MessageID::Event_GamePass_RewardedAll>(&UIPopup_GamePass_AllGetButton::UpdateButton);
}

// One pass with a reward to claim is enough to enable the button. Rechecking after the rewarded
// messages turns it off once the last one is taken.
void UIPopup_GamePass_AllGetButton::UpdateButton() {
    const auto waiting = [](const auto& pass) { return !pass->GetEnableAllReward().empty(); };
    SetButtonInteractable(std::ranges::any_of(UserData()->GamePassInfos(), waiting));
}

void UIPopup_GamePass_PurchaseButton::AddMessageListener() {
    AddListener<MessageID::Event_GamePass_SelectionTap>([this](Type_GamePass type) {
        // Kept because a click and a completed purchase bring no pass type with them.
        _gameData = UserData()->GamePassInfos().at(ToIndex(type));
        UpdateInfo();
    });
    AddListener<MessageID::Event_PlayFab_BuyComplete>(&UIPopup_GamePass_PurchaseButton::UpdateInfo);
}

void UIPopup_GamePass_PurchaseButton::OnClickImpl() {
    if (_gameData) RequestPurchase(_gameData->ShopTable());
}

void UIPopup_GamePass_PurchaseButton::UpdateInfo() {
    if (!_gameData) return;
    _price->SetText(_gameData->Price());
    SetButtonActive(!_gameData->IsPassEnable());
    ::SetActive(_passEnableButton, _gameData->IsPassEnable());
    ResourceLoad::SetSprite(_icon, ToIconName(_gameData->PassItemType()), true);
}

void UIPopup_GamePass_TapGroupButton::OnClickImpl() {
    // The base click comes first, then a pass of the group is chosen so that the list does not
    // stay on one from another group. Any group but Level leads to Stage1.
    UISelectionTab::OnClickImpl();
    const bool byLevel = _tap == ToIndex(Type_GamePass_Group::Level);
    SendMessage<MessageID::Event_GamePass_SelectionTap>(byLevel ? Type_GamePass::Level1 : Type_GamePass::Stage1);
}

void UIPopup_GamePass_TapGroup::AddMessageListener() {
    // A hidden group has to go on hearing this message, since it is what shows the group again.
    AddListener<MessageID::Event_GamePass_SelectionGroupTap>(
        [this](Type_GamePass_Group group) { SetActive(group == _gamePassGroup); });
}
