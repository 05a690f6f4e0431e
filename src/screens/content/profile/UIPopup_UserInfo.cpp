/*
 * Draws the player's own profile from the current user record. UpdateInfo hides the cells, turns
 * on those of equipped items while gathering the items into an outfit, passes that to
 * ShowCharacter and ends with the stats. A rename message changes the name label without
 * rebuilding the rest.
 */
#include "engine/Numbers.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Costume.h"
#include "rules/Data_Equipment.h"
#include "screens/content/profile/UIProfilePopup.h"
#include "ui/base/Screen.h"

namespace {

// Costume cells are kept in the order they were found in the window, which must match Order:
// Weapon is 0, Head 2 and Etc 4. A type missing from Order would give 5, one past the end, and
// at() in UpdateInfo would throw if there were only five cells.
size_t CellOf(Type_Costume type) {
    using enum Type_Costume;
    constexpr std::array Order{Weapon, Shield, Head, Body, Etc};
    return std::ranges::find(Order, type) - Order.begin();
}

}  // namespace

void UIPopup_UserInfo::AddMessageListener() {
    AddListener<MessageID::Event_User_NickNameChanged>([this](const std::string& name) { _userName->SetText(name); });
}

void UIPopup_UserInfo::UpdateInfo() {
    const auto& user = UserData();
    _userName->SetText(user->Name());
    _userCard->SetUserData(user);

    HideCells();
    Outfit outfit;
    for (const auto& equipment : user->Equipments()) {
        if (!equipment->IsEquip()) continue;
        // Equipment cells go by the type's own index instead, so the layout has to follow the
        // enum; at() throws if a cell is missing.
        UIInventoryItem_Button* cell = _inventoryItems.at(ToIndex(equipment->Type()));
        cell->SetActive(true);
        cell->Set(equipment, /*onlyView=*/true, /*onlyViewUpdateLock=*/false);
        outfit.equipments.push_back(equipment);
    }
    for (const auto& costume : user->Costumes()) {
        if (!costume->IsEquip()) continue;
        UICostumeItem_Button* cell = _costumeItems.at(CellOf(costume->Type()));
        cell->Set(costume, /*onlyView=*/true);
        cell->SetActive(true);
        outfit.costumes.push_back(costume);
    }
    ShowCharacter(std::move(outfit));
    ShowStats();
}

void UIPopup_UserInfo::ShowStats() {
    using enum Type_Stat;
    const Data_Ability& hero = *UserData()->AbilityData();
    // A hyper critical is tried only after a super critical, so until there is a chance of that it has none.
    const bool hyper = hero.SuperCriticalRate() > 0;
    // Each name sits beside its value here because the two end up in separate labels. The move
    // speed is printed with up to seven significant digits and no trailing zeros, so 2.5 stays
    // 2.5, where std::to_string would write 2.500000.
    const std::pair<Type_Stat, std::string> lines[] = {
        {Attack, hero.Attack().ToString()},
        {HP, hero.MaxHP().ToString()},
        {HPRecovery, hero.HPRecovery().ToString()},
        {CriticalRate, ToRateCPrecentString(hero.CriticalRate())},
        {CriticalValue, ToRateCPrecentString(hero.CriticalValue())},
        {SuperCriticalRate, ToRateCPrecentString(hero.SuperCriticalRate())},
        {SuperCriticalValue, ToRateCPrecentString(hero.SuperCriticalValue())},
        {HyperCriticalRate, ToRateCPrecentString(hyper ? hero.HyperCriticalRate() : 0)},
        {HyperCriticalValue, ToRateCPrecentString(hyper ? hero.HyperCriticalValue() : 0)},
        {Hit, std::to_string(hero.Hit())},
        {Avoid, std::to_string(hero.Avoid())},
        {MoveSpeed, fmt::format("{:.7g}", hero.MoveSpeed())},
        {AttackSpeed, std::to_string(hero.AttackSpeed())},
        {AddGold, ToRateCPrecentString(hero.AddGold())},
        {AddUpgradeStone, ToRateCPrecentString(hero.AddUpgradeStone())},
        {AddExp, ToRateCPrecentString(hero.AddExp())},
    };
    std::string names;
    std::string values;
    for (const auto& [stat, value] : lines) {
        // Both strings get one break per stat, which keeps the two labels level line by line; a
        // stat added to one alone would shift all below it.
        names += ToText(stat) + "<br>";
        values += value + "<br>";
    }
    _stats->SetText(names);
    _statValues->SetText(values);
}
