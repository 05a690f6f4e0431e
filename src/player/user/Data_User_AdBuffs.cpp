/*
 * Keeps the uses and remaining seconds of the ad buffs in the save and passes changes in the
 * seconds on to the ability data. AddADBuffSecond trades one use for time, and UpdateAdBuffSeconds
 * counts that time down one second per call. For an ad-free player these leave the save alone, and
 * CheckUnlimitedAdBuff switches on all buffs instead.
 */
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/Data_Ability.h"
#include "rules/SaturatingAdd.h"

bool Data_User::IsEnableAdBuff(Type_ADBuff buff) const {
    const int* uses = ElementAt(AdBuffCount(), buff);
    // The saved list may be longer than the enumeration, so finding an element does not yet prove
    // that the buff is a known one.
    return uses && (buff < Type_ADBuff::Max) && (*uses > 0);
}

void Data_User::AddADBuffSecond(Type_ADBuff buff, int second) {
    if (IsAdFree() || !IsEnableAdBuff(buff)) return;
    --_saveData->AdBuffCount[ToIndex(buff)];
    int& seconds = _saveData->AdBuffSeconds[ToIndex(buff)];
    seconds = SaturatingAdd(seconds, second);
    Save();
    _abilityData->SetAdBuff(AdBuffSeconds());
}

void Data_User::UpdateAdBuffSeconds(int buff) {
    int* seconds = ElementAt(_saveData->AdBuffSeconds, buff);
    if (IsAdFree() || !seconds || *seconds <= 0) return;
    // The ability data is told only on the step from 1 to 0, not on every second.
    if (--*seconds == 0) _abilityData->SetAdBuff(AdBuffSeconds());
    Save();
}

void Data_User::ResetAdBuff() {
    if (IsAdFree()) return;
    std::ranges::fill(_saveData->AdBuffCount, GameDefine::AdBuffCount);
    Save();
}

void Data_User::CheckUnlimitedAdBuff() {
    if (IsAdFree()) _abilityData->SetAllAdBuff();
}
