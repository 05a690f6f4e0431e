/*
 * Runs the dice page, where each component keeps its own copy of the current group and learns of
 * changes by message. Choosing a group redraws the progress, the roll price and the stat lines.
 * The roll button checks dice and cap, then sends a request; the update messages that follow bring
 * the new totals and the single gain to the screen. All copies start at group 0, which the page
 * also announces when it starts.
 */
#include "screens/growth/dice/UICharacterDicePower.h"

#include "rules/Data_DicePower.h"
#include "rules/GameFormula.h"
#include "rules/GameUtil_StatText.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UICharacterDicePower::AddMessageListener() {
    AddListener<Event_DicePower_GroupSelection>([this](int group) {
        _currentGroup = group;
        UpdateProgress();
    });
    AddListener<Event_DicePower_StatUpdate>(&UICharacterDicePower::UpdateProgress);
}

int UICharacterDicePower::GroupCount() const { return GameDefine::MaxDicePowerSlot; }

void UICharacterDicePower::UpdateProgress() {
    const int rolls = UserData()->DicePowerData()->GetCount(_currentGroup);
    // The cast keeps the fraction; integer division would leave the bar at 0 until the group is
    // full.
    _progress->SetValue(static_cast<float>(rolls) / GameDefine::MaxDicePowerCount);
    _progressValue->SetText(Format("{0} / {1}", rolls, GameDefine::MaxDicePowerCount));

    // The level that opens the group counts as open: with opensAt at 20, level 19 sees the lock
    // and level 20 doesn't.
    const int opensAt = GameFormula::GetDicePowerLockLevel(_currentGroup);
    ::SetActive(_lock, UserData()->Level() < opensAt);
    _lockLevel->SetText(Format(TextManager::GetText(TextManager::Text_LevelLock), opensAt));
}

void UICharacterDicePower_GroupButton::AddMessageListener() {
    // Every group button hears the message, so choosing one also clears the highlight on the
    // others.
    AddListener<Event_DicePower_GroupSelection>([this](int group) { ::SetActive(_enable, group == _group); });
}

void UICharacterDicePower_GetButton::AddMessageListener() {
    AddListener<Event_DicePower_GroupSelection>([this](int group) {
        _currentGroup = group;
        UpdateInfo();
    });
    AddListener<Event_DicePower_StatUpdate>(&UICharacterDicePower_GetButton::UpdateInfo);
}

void UICharacterDicePower_GetButton::ActiveConsecutively() {
    // Having exactly the price is enough. Dice are checked before the cap, so a player short of
    // dice is told of that even when the group is full.
    if (UserData()->GetItemValue(Type_Item::Dice) < Price()) return RefuseForLack(Type_Item::Dice);
    if (IsFull()) return RefuseAtCap();
    SendMessage<Call_DicePower_StatUpdate>(_currentGroup);
}

BigInt UICharacterDicePower_GetButton::Price() {
    // The cost is looked up by the rolls already made in this group, so it must be read again
    // after each roll.
    return GameFormula::GetDicePowerCost(_currentGroup, UserData()->DicePowerData()->GetCount(_currentGroup));
}

bool UICharacterDicePower_GetButton::IsFull() { return UserData()->DicePowerData()->IsMaxLevel(_currentGroup); }

void UICharacterDicePower_GetButton::UpdateInfo() {
    _costInfo->Set_Type(Type_Item::Dice, Price());
    if (IsFull()) _costInfo->SetBlock(true);
}

void UICharacterDicePower_ResetButton::AddMessageListener() {
    AddListener<Event_DicePower_GroupSelection>([this](int group) { _currentGroup = group; });
}

void UICharacterDicePower_ResetButton::OnClickImpl() {
    AskYesNo(TextManager::GetText(TextManager::Text_Msg_Reset),
             [self = Handle<UICharacterDicePower_ResetButton>(this)] {
                 // A frame later, so that the dialog has closed.
                 if (self) self->SendMessageDelay<Call_DicePower_StatReset>(self->_currentGroup);
             });
}

void UICharacterDicePower_HelpButton::OnClickImpl() { ShowHelp(TextManager::Text_MsgHelp_DicePower); }

void UICharacterDicePower_Stat::AwakeImpl() {
    _statName->SetText(ToText(ToStat(_stat)));
    // Draws group 0 until a selection message names another.
    UpdateValue(true);
    ::SetActive(_fx, false);
    ::SetActive(_addStatValue, false);
}

void UICharacterDicePower_Stat::AddMessageListener() {
    AddListener<Event_DicePower_GroupSelection>([this](int group) {
        _currentGroup = group;
        UpdateValue(true);
    });
    AddListener<Event_DicePower_StatUpdate>([this] { UpdateValue(false); });
    AddListener<Event_DicePower_StatUpdateValue>([this](const Msg_DicePower& roll) {
        // A roll names one stat, and the lines of the other stats ignore it.
        if (roll.DicePowerStat == _stat) ShowGain(roll.Value);
    });
}

void UICharacterDicePower_Stat::UpdateValue(bool reset) {
    const Data_DicePower& dice = *UserData()->DicePowerData();
    _statValue->SetText(BonusText(ToStat(_stat), dice.GetStat(_currentGroup, _stat)));
    constexpr float FillSeconds = 0.2f;
    // Stops a fill still under way, so that two tweens don't pull the bar to different targets.
    KillTweens(_progress);
    if (reset) _progress->SetValue(0);
    _progress->TweenTo(dice.GetStatRate(_currentGroup, _stat), FillSeconds);
}

void UICharacterDicePower_Stat::ShowGain(int value) {
    constexpr float FlashAlpha = 0.8f;
    constexpr float FlashSeconds = 0.5f;
    // Rolls can follow each other faster than the flash fades. An old fade left running would dim
    // the new flash and then hide it.
    KillTweens(_fx);
    ::SetActive(_fx, true);
    _fx->setOpacity(FlashAlpha);
    Fade(_fx, 0, FlashSeconds).OnComplete([fx = _fx] { ::SetActive(fx, false); });
    UpdateValue(false);

    constexpr float RestSeconds = 0.3f;
    constexpr float LeaveSeconds = 0.3f;
    constexpr float Rise = 24;
    KillTweens(_addStatValue);
    ::SetActive(_addStatValue, true);
    _addStatValue->SetText(GameUtil::ToStatValueString(ToStat(_stat), value));
    // The last float left the label 24 higher and transparent, so both are put back before it
    // starts again.
    _addStatValue->setY(0);
    _addStatValue->setOpacity(1);
    // The fade and the rise share delay and length: the gain rests for 0.3 s, then leaves over 0.3
    // s, gone 0.6 s after the roll.
    Fade(_addStatValue, 0, LeaveSeconds).SetDelay(RestSeconds);
    MoveY(_addStatValue, -Rise, LeaveSeconds).SetDelay(RestSeconds);
}
