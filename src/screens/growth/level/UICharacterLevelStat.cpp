/*
 * Runs the page where experience buys levels and level points buy stats. On start the page
 * broadcasts the saved multiplier, and the stat rows store it and redraw. A row spends that many
 * points per step through a Call_ message, and the Event_ messages for levels, stats and resets
 * redraw the rows. The level-up button depends on experience instead and refreshes itself
 * separately.
 */
#include "screens/growth/level/UICharacterLevelStat.h"

#include "engine/Preferences.h"
#include "rules/Data_Ability.h"
#include "rules/GameFormula.h"
#include "rules/GameUtil_StatText.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UICharacterLevelStat::Start() {
    // Sent as a message so that the rows receive the saved choice the same way as a later one.
    // Without a saved value the multiplier is 1.
    SendMessage<Event_Inventory_LevelStatMultiple>(Prefs().GetInt(GameDefine::SaveKey_LevelStatMultiple(), 1));
}

void UICharacterLevelStat_Multiple_Button::AddMessageListener() {
    ChooseBy<Event_Inventory_LevelStatMultiple>(GameDefine::SaveKey_LevelStatMultiple);
}

void UICharacterLevel_Stat_Button::AddMessageListener() {
    AddListener<Event_Inventory_LevelStatMultiple>([this](int multiple) {
        // Stored before the redraw, because both the button text and the points test use it.
        _multiple = multiple;
        UpdateInfo();
    });
    AddListener<Event_Battle_Reset>(&UICharacterLevel_Stat_Button::UpdateInfo);
    AddListener<Event_Battle_CharacterLevelUp>(&UICharacterLevel_Stat_Button::UpdateInfo);
    AddListener<Event_Battle_LevelStatLevelUp>(&UICharacterLevel_Stat_Button::UpdateInfo);
    AddListener<Event_Battle_LevelStatReset>(&UICharacterLevel_Stat_Button::UpdateInfo);
}

void UICharacterLevel_Stat_Button::UpdateInfo() {
    UIStatRow::UpdateInfo();
    _buttonValue->SetText(Format("+{0}", _multiple));
    SetButtonInteractable(!IsAtCap() && HasPoints());
}

void UICharacterLevel_Stat_Button::ActiveConsecutively() {
    // Lack of points is tested first, so a row that is also at its cap reports the missing points.
    // Both refusals return before the effect and the request.
    if (!HasPoints()) return RefuseForLack(Type_Item::LevelUpPoint);
    if (IsAtCap()) return RefuseAtCap();
    Celebrate();
    SendMessage<Call_Battle_LevelUpLevelStat>({.Stat = _stat, .Multiple = _multiple});
}

int UICharacterLevel_Stat_Button::Level() { return UserData()->AbilityData()->GetLevelStatLevel(_stat); }

int UICharacterLevel_Stat_Button::MaxLevel() const { return GameFormula::GetLevelStatMaxLevel(_stat); }

std::string UICharacterLevel_Stat_Button::ValueText(int level) const {
    return "+" + GameUtil::ToLevelStatLevelValueString(_stat, level);
}

bool UICharacterLevel_Stat_Button::HasPoints() {
    // The whole step must be affordable: with a multiplier of 10, 7 points are refused rather than
    // spent in part.
    return UserData()->GetItemValue(Type_Item::LevelUpPoint) >= _multiple;
}

void UICharacterLevel_Stat_ResetButton::OnClickImpl() {
    // The reset request sits in the callback given to the question, not in the click itself. The
    // callback captures nothing, so it does not depend on this button still existing.
    AskYesNo(Format(TextManager::GetText(TextManager::Text_Msg_LevelStatPointReset), GameDefine::LevelUpPointResetCost),
             [] { MessageManager::SendMessage<Call_Battle_LevelStatReset>(); });
}

void UICharacterLevel_Up_Button::AddMessageListener() {
    AddListener<Event_Battle_CharacterLevelUp>(&UICharacterLevel_Up_Button::UpdateButton);
    AddListener<Event_User_ItemValueUpdate>([this](const std::shared_ptr<Item>& item) {
        // Other items don't affect levelling. Updates skipped while the button is disabled are
        // made up for by OnEnable, which calls UpdateButton.
        if (IsEnabled() && item->Type() == Type_Item::Exp) UpdateButton();
    });
}

void UICharacterLevel_Up_Button::ActiveConsecutively() {
    // UpdateButton turns the button off when no level can be bought; this check then stops the
    // effect and the request too.
    if (!IsInteractable()) return;
    PlayLevelUp("Fx_UI_LevelUp", _fxTarget);
    SendMessage<Call_Battle_CharacterLevelUp>();
}

void UICharacterLevel_Up_Button::UpdateButton() { SetButtonInteractable(UserData()->EnableLevelUp()); }
