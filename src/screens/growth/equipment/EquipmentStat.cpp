/*
 * Fills or blanks one stat line, for which the caller supplies the values.
 */
#include "screens/growth/equipment/EquipmentStat.h"

#include "frame/text/Extension_Text.h"
#include "screens/growth/shared/GrowthTexts.h"

void EquipmentStat::Set(Type_Stat stat, int64_t value, std::optional<int64_t> next) {
    _statName->SetText(ToText(stat));
    _statValue->SetText(BonusText(stat, value));
    // Tests whether a next value was given, not its size, so a next value of 0 is still shown.
    _nextValue->SetText(next ? BonusText(stat, *next) : "");
    ::SetActive(_arrow, next.has_value());
}

void EquipmentStat::Clear() {
    for (Label* label : {_statName, _statValue, _nextValue}) label->SetText("");
    ::SetActive(_arrow, false);
}
