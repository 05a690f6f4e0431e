/*
 * Draws a row that raises a stat and handles its press, with level, cap, text and price supplied
 * by subclasses. UpdateInfo stores the level it draws, and IsAtCap rests on that stored level,
 * while a press reads the level anew.
 */
#include "screens/growth/stat/UIStatRow.h"

#include "engine/Preferences.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"

void UIStatRow::UpdateInfo() {
    _currentLevel = Level();
    _curLevel->SetText(LevelText(_currentLevel));
    _curStat->SetText(ValueText(_currentLevel));
    _nextStat->SetText(IsAtCap() ? "" : ValueText(_currentLevel + _multiple));
    ::SetActive(_nextStatArrow, !IsAtCap());
    // StopAtCap tests this state, so it must be set before that call for a hold to end at the cap.
    SetButtonInteractable(!IsAtCap());
    _buttonText->SetTextId(IsAtCap() ? TextManager::Text_Max : TextManager::Text_Upgrade);
    StopAtCap();
}

void UIStatRow::Start() {
    _statName->SetText(ToText(_stat));
    _maxLevel->SetText(Format("MAX {0}", MaxLevel()));
}

void UIStatRow::StopAtCap() {
    if (IsAtCap() && !IsInteractable()) StopConsecutively();
}

void UIPricedStatRow::AwakeImpl() {
    UIStatRow::AwakeImpl();
    _costInfo->Set_Type(_currency, 0);
}

void UIPricedStatRow::AddMessageListener() {
    AddListener<MessageID::Event_Battle_Reset>([this] { UpdateInfo(); });
    AddListener<MessageID::Event_User_ItemValueUpdate>([this](const std::shared_ptr<Item>& item) {
        if (item->Type() == _currency) StopAtCap();
    });
}

void UIPricedStatRow::UpdateInfo() {
    UIStatRow::UpdateInfo();
    // The price is asked for the first level bought: at level 10 with 10 levels per press that is
    // level 11, while the next value shown is that of level 20.
    _nextCost = IsAtCap() ? 0 : Price(_currentLevel + 1);
    IsAtCap() ? _costInfo->SetBlock(true) : _costInfo->Set_Type(_currency, _nextCost);
}

void UIPricedStatRow::ActiveConsecutively() {
    const int level = Level();
    if (level >= MaxLevel()) return RefuseAtCap();
    if (Price(level + 1) > UserData()->GetItemValue(_currency)) return RefuseForLack(_currency);
    Celebrate();
    Request({.Stat = _stat, .Multiple = _multiple, .Cost = _nextCost});
}

void UIMultipleButton::ShowChoice(int chosen, const std::string& saveKey) {
    ::SetActive(_disable, chosen != _multiple);
    // Only the button that offers the chosen number stores it.
    if (chosen == _multiple) Prefs().SetInt(saveKey, chosen);
}
