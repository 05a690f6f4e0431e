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

std::optional<Prerequisite> PrerequisiteOf(Type_Stat stat) {
    constexpr int Text_NeedsCriticalRate = 205;
    constexpr int Text_NeedsSuperCriticalRate = 245;
    using enum Type_Stat;
    if (stat == SuperCriticalRate || stat == SuperCriticalValue) return {{CriticalRate, Text_NeedsCriticalRate}};
    if (stat == HyperCriticalRate || stat == HyperCriticalValue) return {{SuperCriticalRate, Text_NeedsSuperCriticalRate}};
    return std::nullopt;
}

}  // namespace

void UICharacterStat::Start() {
    SendMessage<MessageID::Event_Inventory_StatMultiple>(Prefs().GetInt(GameDefine::SaveKey_StatMultiple(), 1));
}

void UICharacterStat_Multiple_Button::AddMessageListener() {
    AddListener<MessageID::Event_Inventory_StatMultiple>([this](int chosen) {
        ::SetActive(_disable, chosen != _multiple);
        if (chosen == _multiple) Prefs().SetInt(GameDefine::SaveKey_StatMultiple(), chosen);
    });
}

void UICharacterStat_Multiple_Button::OnClickImpl() { SendMessage<MessageID::Event_Inventory_StatMultiple>(_multiple); }

void UICharacterStat_Stat_Button::AwakeImpl() {
    UIBaseConsecutivelyButton::AwakeImpl();
    _costInfo->Set_Type(Type_Item::Gold, 0);
}

void UICharacterStat_Stat_Button::AddMessageListener() {
    AddListener<MessageID::Event_Inventory_StatMultiple>([this](int multiple) {
        _multiple = multiple;
        UpdateInfo();
    });
    AddListener<MessageID::Event_Battle_Reset>(&UICharacterStat_Stat_Button::UpdateInfo);
    AddListener<MessageID::Event_Battle_CharacterLevelUp>(&UICharacterStat_Stat_Button::UpdateInfo);
    AddListener<MessageID::Event_Battle_StatLevelUp>([this](Type_Stat raised) {
        const auto prerequisite = PrerequisiteOf(_stat);
        if (raised == _stat || (prerequisite && raised == prerequisite->stat)) UpdateInfo();
    });
    AddListener<MessageID::Event_User_ItemValueUpdate>([this](const std::shared_ptr<Item>& item) {
        if (item->Type() == Type_Item::Gold) UpdateButton();
    });
}

void UICharacterStat_Stat_Button::Start() {
    _statName->SetText(ToText(_stat));
    _maxLevel->SetText(Format("MAX {0}", GameFormula::GetStatMaxLevel(_stat)));
}

void UICharacterStat_Stat_Button::ActiveConsecutively() {
    const int level = LevelOf(_stat);
    if (level >= GameFormula::GetStatMaxLevel(_stat)) {
        ShowToast(TextManager::Text_Toast_MaxLevel);
        return StopConsecutively();
    }
    if (GameFormula::GetStatUpgradeCostByLevel(_stat, level + 1, _multiple) > UserData()->GetItemValue(Type_Item::Gold)) {
        ShowLackToast(Type_Item::Gold);
        return StopConsecutively();
    }
    PlaySound("SFX_LevelUp");
    PlayFx("Fx_UI_LevelUp", _icon);
    SendMessage<MessageID::Call_Battle_LevelUpStat>({.Stat = _stat, .Multiple = _multiple, .Cost = _nextCost});
}

int UICharacterStat_Stat_Button::LevelOf(Type_Stat stat) { return UserData()->AbilityData()->GetStatLevel(stat); }

void UICharacterStat_Stat_Button::UpdateInfo() {
    const auto prerequisite = PrerequisiteOf(_stat);
    if (prerequisite && LevelOf(prerequisite->stat) != GameFormula::GetStatMaxLevel(prerequisite->stat)) {
        return ShowLocked(prerequisite->lockText);
    }

    ::SetActive(_levelLock, false);
    _currentLevel = LevelOf(_stat);
    _curLevel->SetText(Format("Lv {0}", _currentLevel));
    _curStat->SetText(GameUtil::ToStatLevelValueString(_stat, _currentLevel));

    const bool canRise = _currentLevel < GameFormula::GetStatMaxLevel(_stat);
    ::SetActive(_nextStatArrow, canRise);
    SetButtonInteractable(canRise);
    _nextStat->SetText(canRise ? GameUtil::ToStatLevelValueString(_stat, _currentLevel + _multiple) : "");
    _nextCost = canRise ? GameFormula::GetStatUpgradeCostByLevel(_stat, _currentLevel + 1, _multiple) : 0;
    canRise ? _costInfo->Set_Type(Type_Item::Gold, _nextCost) : _costInfo->SetBlock(true);
    UpdateButton();
}

void UICharacterStat_Stat_Button::ShowLocked(int textId) {
    ::SetActive(_levelLock, true);
    _levelLockLevel->SetTextId(textId);
    for (Label* label : {_curLevel, _curStat, _nextStat}) label->SetText("");
    SetButtonInteractable(false);
    _nextCost = 0;
    _costInfo->Set_Type(Type_Item::Gold, 0);
}

void UICharacterStat_Stat_Button::UpdateButton() {
    if (_currentLevel >= GameFormula::GetStatMaxLevel(_stat) && !IsInteractable()) StopConsecutively();
}
