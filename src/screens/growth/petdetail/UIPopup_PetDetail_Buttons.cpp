/*
 * Spends the player's meat on pet levels and pet souls on stars, and opens the pet changer and the
 * help text. Each growth button keeps the pet from Set, redraws its cost when growth messages
 * arrive, and checks caps and balance itself before it sends its call. The level cap decides what
 * shows: there the level-up button hides and the star-up button appears, and a star that lifts the
 * pet off the cap brings the level-up button back after a pause.
 */
#include "screens/growth/petdetail/UIPopup_PetDetail_Buttons.h"

#include "engine/Wait.h"
#include "rules/Data_Pet.h"
#include "ui/base/Screen.h"

void UIPopup_PetDetail_LevelUpButton::Set(std::shared_ptr<Data_Pet> pet) {
    _petData = std::move(pet);
    UpdateCost();
}

void UIPopup_PetDetail_LevelUpButton::AddMessageListener() {
    AddListener<MessageID::Call_Pet_StarUp>(&UIPopup_PetDetail_LevelUpButton::UpdateCost);
}

void UIPopup_PetDetail_LevelUpButton::ActiveConsecutively() {
    if (_petData->IsMaxLevel()) {
        RefuseAtCap();
    } else if (UserData()->GetItemValue(Type_Item::Meat) < _petData->FeeCost()) {
        RefuseForLack(Type_Item::Meat);
    } else {
        PlayLevelUp("Fx_UI_PetLevelUp", _fxPosition);
        SendMessage<MessageID::Call_Pet_LevelUp>(_petData);
    }
    // Runs on refusals too. After a purchase it reads the pet again, so reaching the cap hides the
    // button here.
    UpdateCost();
}

void UIPopup_PetDetail_LevelUpButton::UpdateCost() {
    if (!_petData) return;
    _costInfo->Set_Type(Type_Item::Meat, _petData->FeeCost());
    if (_petData->IsMaxLevel()) return SetActive(false);
    // A button already in view is left alone: going on would stop the hold at each step bought.
    if (ActiveSelf(this)) return;
    StopConsecutively();
    Run(ShowSoon());
}

// It takes the star-up button's place: without the pause, a double tap on that one would spend meat.
Task<> UIPopup_PetDetail_LevelUpButton::ShowSoon() {
    constexpr int PauseMs = 500;
    co_await DelayRealtime(PauseMs);
    // The player may have browsed on to a pet at its cap.
    SetActive(!_petData->IsMaxLevel());
}

void UIPopup_PetDetail_StarUpButton::Set(std::shared_ptr<Data_Pet> pet) {
    _petData = std::move(pet);
    UpdateCost();
}

void UIPopup_PetDetail_StarUpButton::AddMessageListener() {
    AddListener<MessageID::Event_Pet_LevelUp>(&UIPopup_PetDetail_StarUpButton::UpdateCost);
    AddListener<MessageID::Call_Pet_StarUp>(&UIPopup_PetDetail_StarUpButton::UpdateCost);
}

void UIPopup_PetDetail_StarUpButton::OnClickImpl() {
    // The order picks the toast: star cap first, then missing pets, then missing souls. The sound
    // and effect play only once all three tests have passed.
    if (_petData->IsMaxStar()) return ShowToast(TextManager::Text_Toast_MaxPetGrade);
    if (!_petData->IsFull()) return ShowLackToast(Type_Item::Pet);
    if (UserData()->GetItemValue(Type_Item::PetSoul) < _petData->SoulCost()) return ShowLackToast(Type_Item::PetSoul);
    PlayLevelUp("Fx_UI_PetStarUp", _fxPosition);
    SendMessage<MessageID::Call_Pet_StarUp>(_petData);
}

void UIPopup_PetDetail_StarUpButton::UpdateCost() {
    if (!_petData) return;
    _costInfo->Set_Type(Type_Item::PetSoul, _petData->SoulCost());
    _costInfo->SetBlock(_petData->IsMaxStar());
    // At the top star the button stays up below the level cap too, with its cost blocked, and a
    // tap brings only the toast.
    SetActive(_petData->IsMaxStar() || _petData->IsMaxLevel());
}

void UIPopup_PetDetail_ChangeButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_PetChanger, _petData); }

void UIPopup_PetDetail_HelpButton::OnClickImpl() { ShowHelp(TextManager::Text_MsgHelp_Pet); }
