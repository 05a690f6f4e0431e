/*
 * Sells stat levels for gold, and holds some critical stats back until an earlier one is at its
 * cap. The page announces the stored number of levels per press when it starts, and the choice
 * buttons and the rows take it from that message. The base row runs the display and the purchase
 * with the level, cap, text and price supplied here.
 */
#include "screens/growth/stat/UICharacterStat.h"

#include "engine/Preferences.h"
#include "rules/Data_Ability.h"
#include "rules/GameFormula.h"
#include "rules/GameUtil_StatText.h"
#include "ui/base/Screen.h"

namespace {

/// A stat that must stand at its cap before another can be trained.
struct Prerequisite {
    Type_Stat stat;
    int lockText;
};

// The stats form a chain: CriticalRate at its cap opens both super stats, and SuperCriticalRate at
// its cap opens both hyper stats. An empty result means that the stat waits for no other.
std::optional<Prerequisite> PrerequisiteOf(Type_Stat stat) {
    using enum Type_Stat;
    if (stat == SuperCriticalRate || stat == SuperCriticalValue)
        return {{CriticalRate, TextManager::Text_NeedsCriticalRate}};
    if (stat == HyperCriticalRate || stat == HyperCriticalValue)
        return {{SuperCriticalRate, TextManager::Text_NeedsSuperCriticalRate}};
    return std::nullopt;
}

}  // namespace

void UICharacterStat::Start() {
    SendMessage<MessageID::Event_Inventory_StatMultiple>(Prefs().GetInt(GameDefine::SaveKey_StatMultiple(), 1));
}

void UICharacterStat_Multiple_Button::AddMessageListener() {
    ChooseBy<MessageID::Event_Inventory_StatMultiple>(GameDefine::SaveKey_StatMultiple);
}

void UICharacterStat_Stat_Button::AddMessageListener() {
    UIPricedStatRow::AddMessageListener();
    AddListener<MessageID::Event_Inventory_StatMultiple>([this](int multiple) {
        _multiple = multiple;
        UpdateInfo();
    });
    AddListener<MessageID::Event_Battle_CharacterLevelUp>(&UICharacterStat_Stat_Button::UpdateInfo);
    AddListener<MessageID::Event_Battle_StatLevelUp>([this](Type_Stat raised) {
        const auto prerequisite = PrerequisiteOf(_stat);
        // A rise of the prerequisite may be the one that reaches its cap, and this row must then
        // unlock.
        if (raised == _stat || (prerequisite && raised == prerequisite->stat)) UpdateInfo();
    });
}

void UICharacterStat_Stat_Button::UpdateInfo() {
    const auto prerequisite = PrerequisiteOf(_stat);
    if (prerequisite && LevelOf(prerequisite->stat) != GameFormula::GetStatMaxLevel(prerequisite->stat)) {
        // Returning here skips the base update, which would fill the labels and could turn the
        // button on again.
        return ShowLocked(prerequisite->lockText);
    }
    ::SetActive(_levelLock, false);
    UIPricedStatRow::UpdateInfo();
}

int UICharacterStat_Stat_Button::MaxLevel() const { return GameFormula::GetStatMaxLevel(_stat); }

std::string UICharacterStat_Stat_Button::ValueText(int level) const {
    return GameUtil::ToStatLevelValueString(_stat, level);
}

BigInt UICharacterStat_Stat_Button::Price(int level) const {
    return GameFormula::GetStatUpgradeCostByLevel(_stat, level, _multiple);
}

int UICharacterStat_Stat_Button::LevelOf(Type_Stat stat) { return UserData()->AbilityData()->GetStatLevel(stat); }

void UICharacterStat_Stat_Button::ShowLocked(int textId) {
    ::SetActive(_levelLock, true);
    _levelLockLevel->SetTextId(textId);
    for (Label* label : {_curLevel, _curStat, _nextStat}) label->SetText("");
    SetButtonInteractable(false);
    _nextCost = 0;
    _costInfo->Set_Type(Type_Item::Gold, 0);
}
