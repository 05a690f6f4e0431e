/*
 * Draws one pet as a cell and provides the star and copy helpers that other pet views can share.
 * Set binds the pet and writes what stays fixed, such as grade and icon, then UpdateInfo writes
 * what can change. Pet messages call UpdateInfo alone. A click announces the pet, and the cells
 * answer that message by showing or hiding their option buttons.
 */
#include "screens/growth/pet/UIPetItem.h"

#include "rules/Data_Pet.h"
#include "rules/Data_PetSlot.h"
#include "rules/GameFormula.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"

void ShowPetStars(QQuickItem* stars, int count) {
    // The count drops by one per star: for 2 out of 5, the tests see 2, 1, 0, -1, -2, so the first
    // two are shown.
    for (Icon* star : FindAll<Icon>(stars)) SetActive(star, count-- > 0);
}

std::string PetCopiesText(const Data_Pet& pet) {
    const std::string copies = CopiesText(pet.Amount());
    return pet.IsMaxStar() ? copies : Format("{0} / {1}", copies, GameFormula::GetPetCountFromStar(pet.Star()));
}

float PetCopiesRate(const Data_Pet& pet) {
    // Has to come before the division, because the need is 0 at the top star.
    if (pet.IsFull()) return 1;
    // Not limited to 1: 15 copies against a need of 10 give 1.5.
    return static_cast<float>(pet.Amount()) / static_cast<float>(GameFormula::GetPetCountFromStar(pet.Star()));
}

void UIPetItem::Set(std::shared_ptr<Data_Pet> petData, bool onlyView) {
    _petData = std::move(petData);
    _onlyView = onlyView;
    SetButtonInteractable(!onlyView);
    ::SetActive(_optionButton, false);
    // Without a pet the old picture and texts remain, so the caller has to hide the cell.
    if (!_petData) return;

    _background->SetColor(ToGradeColor(_petData->Grade()));
    _gradeText->SetText(ToGradeString(_petData->Grade()));
    ResourceLoad::SetSprite(_icon, _petData->IconName());
    UpdateInfo();
}

void UIPetItem::UpdateInfo() {
    if (!_petData) return;
    const Data_Pet& pet = *_petData;
    // Level 0 means that the player does not have the pet yet: the level text is blank and the
    // lock is shown.
    const bool owned = pet.Level() != 0;

    ::SetActive(_equipped, !_onlyView && UserData()->PetSlots()->IsPlace(_currentGroupIndex, pet.ID()));
    // A cell always shows the need, which is 0 once the stars are full; the detail window drops it there.
    _amount->SetText(Format("{0} / {1}", CopiesText(pet.Amount()), GameFormula::GetPetCountFromStar(pet.Star())));
    _amountSlider->SetValue(PetCopiesRate(pet));
    ShowPetStars(_stars, pet.Star());
    _level->SetText(owned ? LevelText(pet.Level()) : "");
    ::SetActive(_lock, !owned);
}

void UIPetItem::AddMessageListener() {
    AddListener<MessageID::Event_Pet_GroupNumberUpdate>([this](int group) {
        // The group must be stored before UpdateInfo, which uses it to decide on the equipped
        // mark.
        _currentGroupIndex = group;
        ::SetActive(_optionButton, false);
        UpdateInfo();
    });
    AddListener<MessageID::Event_Pet_Selection>([this](const std::shared_ptr<Data_Pet>& selected) {
        // Every selectable cell hears each selection, so showing the options on one hides them on
        // the others.
        if (!_onlyView) ::SetActive(_optionButton, selected == _petData);
    });
    AddListener<MessageID::Event_Gacha_Play>(&UIPetItem::UpdateInfo);
    AddListener<MessageID::Event_Pet_LevelUp>(&UIPetItem::UpdateInfo);
    AddListener<MessageID::Event_Pet_StarUp>(&UIPetItem::UpdateInfo);
    AddListener<MessageID::Event_Pet_ChangeSoul>(&UIPetItem::UpdateInfo);
    AddListener<MessageID::Event_Pet_Placed>(&UIPetItem::UpdateInfo);
}

void UIPetItem::OnClickImpl() {
    // The lock's visibility, set in UpdateInfo, doubles as the test for an owned pet.
    if (!ActiveSelf(_lock)) SendMessage<MessageID::Event_Pet_Selection>(_petData);
}
