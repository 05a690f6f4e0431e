/*
 * Fills the stat rows, the stat totals and the skill panel of a pet. The totals and the skill keep
 * their pet, so they can be redrawn without a new Set, as the toggle does when it changes the
 * number format.
 */
#include "screens/growth/petdetail/UIPopup_PetStat.h"

#include "rules/Data_Pet.h"
#include "ui/base/Screen.h"

namespace {

/// "1,234,567", for a value that is not negative.
std::string WithSeparators(const BigInt& value) {
    std::string digits = value.ToString();
    // Works from the right: 1234567 gets a comma at 4, then at 1. Stopping at 3 keeps 123 from
    // turning into ",123".
    for (size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, ",");
    return digits;
}

}  // namespace

void UIPopup_PetStat::Set(Type_Stat stat, int curValue, int nextValue, bool maxLevel) {
    _statName->SetText(ToText(stat));
    _curValue->SetText(ToRateCPrecentString(curValue));
    _statSlider->SetValue(ToRate(curValue));
    // At 1250 per mille the rate is 1.25, which leaves 0.25 for this bar. Up to 1000 the result is
    // zero or below.
    _statOverSlider->SetValue(ToRate(curValue) - 1);
    _nextValue->SetText(ToRateCPrecentString(nextValue));
    ::SetActive(_nextValue, !maxLevel);
    ::SetActive(_arrow, !maxLevel);
}

void UIPopup_PetTotalStat::Set(std::shared_ptr<Data_Pet> pet) {
    _petData = std::move(pet);
    UpdateStat();
}

// Reads the pet without a null test, so Set must come before the first tap on the toggle.
void UIPopup_PetTotalStat::UpdateStat() {
    const auto names = FindAll<Label>(_names);
    const auto values = FindAll<Label>(_values);
    // Labels and stats are paired by position, so both items need their labels in the order of
    // PetStats.
    for (size_t i = 0; i < PetStats.size(); ++i) {
        const BigInt value = _petData->GetStatValue(PetStats[i], false);
        names.at(i)->SetText(ToText(PetStats[i]));
        values.at(i)->SetText(_fullStat ? ToFullStringNumber(value) : WithSeparators(value));
    }
}

void UIPopup_PetTotalStat::OnClickToggle() {
    PlaySound("SFX_Click");
    _fullStat = !_fullStat;
    UpdateStat();
}

void UIPopup_PetTotalStat::AwakeImpl() {
    _toggle->OnClicked = [this] { OnClickToggle(); };
}

void UIPopup_PetDetail_Skill::Set(std::shared_ptr<Data_Pet> pet) {
    _petData = std::move(pet);
    ResourceLoad::SetSprite(_iconImage, _petData->PetSkill()->IconName());
    UpdateInfo();
}

void UIPopup_PetDetail_Skill::UpdateInfo() { _description->SetText(_petData->PetSkill()->Description()); }
