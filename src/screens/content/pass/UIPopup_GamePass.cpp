/*
 * Shows one pass at a time as a scrolling list of steps. A selection message picks the pass, and
 * UpdateList then refreshes the header and binds the rows to steps by position. A row sends its
 * claim as a message and redraws itself when a rewarded message comes back. Rows can be made late,
 * in which case Update runs UpdateList again to bind them.
 */
#include "screens/content/pass/UIPopup_GamePass.h"

#include <utility>

#include "engine/Numbers.h"
#include "rules/Data_GamePass.h"
#include "tables/GamePass.h"
#include "ui/base/Screen.h"

namespace {

constexpr Type_GamePass FirstPass = Type_GamePass::Level1;

}  // namespace

void UIPopup_GamePass_ItemButton::Set(Type_GamePass passType, int index) {
    _gamePassData = UserData()->GamePassInfos().at(ToIndex(passType));
    _index = index;
    SetActive(true);
    UpdateInfo();
}

void UIPopup_GamePass_ItemButton::Unbind() {
    // Dropping the data, and not just hiding the row, makes UpdateInfo and Claim return early, so
    // a reward message cannot ask the pass for a step it lacks.
    _gamePassData = nullptr;
    SetActive(false);
}

void UIPopup_GamePass_ItemButton::AwakeImpl() {
    _normalButton->OnClicked = [this] { Claim(true); };
    _passButton->OnClicked = [this] { Claim(false); };
}

void UIPopup_GamePass_ItemButton::AddMessageListener() {
    AddListener<MessageID::Event_GamePass_Rewarded>(&UIPopup_GamePass_ItemButton::UpdateInfo);
    AddListener<MessageID::Event_GamePass_RewardedAll>(&UIPopup_GamePass_ItemButton::UpdateInfo);
}

void UIPopup_GamePass_ItemButton::UpdateInfo() {
    if (!_gamePassData) return;
    const Data_GamePass& pass = *_gamePassData;
    // The free reward is covered only while the step is unreached, the paid one also while the
    // pass is not owned. Claim reads these same covers to refuse a click.
    const bool reached = pass.CheckEnableItem(_index);
    const bool owned = pass.IsPassEnable();
    _normalItem->Set(*pass.GetNormalRewardItem(_index));
    _passItem->Set(*pass.GetPassRewardItem(_index));
    _number->SetText(pass.GetPassGoalString(_index));
    ::SetActive(_normalItemDisable, !reached);
    ::SetActive(_normalItemCheck, pass.CheckNormalReward(_index));
    ::SetActive(_passItemLock, !owned);
    ::SetActive(_passItemDisable, !owned || !reached);
    ::SetActive(_passItemCheck, pass.CheckPassReward(_index));
}

void UIPopup_GamePass_ItemButton::Claim(bool normal) {
    PlaySound("SFX_Click");
    if (!_gamePassData || ActiveSelf(normal ? _normalItemDisable : _passItemDisable)) return;
    SendMessage<MessageID::Call_GamePass_Reward>({.GamePassData = _gamePassData, .Index = _index, .Normal = normal});
}

void UIPopup_GamePass::AddMessageListener() {
    AddListener<MessageID::Event_GamePass_SelectionTap>(&UIPopup_GamePass::Choose);
    AddListener<MessageID::Event_PlayFab_BuyComplete>(&UIPopup_GamePass::UpdateList);
}

void UIPopup_GamePass::OnEnable() {
    // The first time, Start chooses the pass to show.
    if (_started) UpdateList();
}

void UIPopup_GamePass::Start() {
    _started = true;
    SendMessage<MessageID::Event_GamePass_SelectionGroupTap>(Type_GamePass_Group::Level);
    // Comes back to this popup's own Choose through its listener, which sets _gameData and fills
    // the list.
    SendMessage<MessageID::Event_GamePass_SelectionTap>(FirstPass);
}

void UIPopup_GamePass::MakeAhead() {
    // The pass that it opens on, so that its rows are painted while it waits. The player's record may not be read yet.
    if (UserData() && std::cmp_less(ToIndex(FirstPass), UserData()->GamePassInfos().size())) Choose(FirstPass);
}

void UIPopup_GamePass::Choose(Type_GamePass type) {
    _gameData = UserData()->GamePassInfos().at(ToIndex(type));
    UpdateList();
}

void UIPopup_GamePass::Update() {
    // New rows hold no step yet, so the whole list is bound again.
    if (_rows.MakeLater()) UpdateList();
}

// Takes the longest check_number in the table: lengths of 20, 30 and 25 give 30, and an empty
// table gives 0. It runs while _rows is being constructed, so it reads the table and no member.
int UIPopup_GamePass::MostSteps() {
    size_t steps = 0;
    for (const Table::GamePass& row : Table::GamePass::Entities()) steps = std::max(steps, row.check_number.size());
    return static_cast<int>(steps);
}

void UIPopup_GamePass::UpdateList() {
    if (!_gameData) return;
    _title->SetText(_gameData->Name());
    _description->SetText(_gameData->Description());
    _targetName->SetText(_gameData->GoalName());
    _currentValue->SetText(_gameData->CurrentValue());
    _mileageValue->SetText(std::to_string(_gameData->Mileage()));
    ResourceLoad::SetSprite(_icon, ToIconName(_gameData->PassItemType()), true);

    // Comes before FindAll, so that rows made here are among those found; the scroll below reads
    // one with at(), which throws if it is missing. A negative EnableIndex counts as step 0.
    _rows.NeedUpTo(std::max(0, _gameData->EnableIndex()), _scrollRect->height());
    const auto rows = FindAll<UIPopup_GamePass_ItemButton>(_scrollRect->Content());
    for (int step = 0; step < std::ssize(rows); ++step) {
        // With 30 rows and a pass of 20 steps, rows 20 to 29 are unbound, which also clears what a
        // longer pass left in them.
        step < _gameData->Count() ? rows[step]->Set(_gameData->Type(), step) : rows[step]->Unbind();
    }
    if (_gameData->Count() > 0) {
        _scrollRect->MoveToPosY(rows.at(std::max(0, _gameData->EnableIndex())), _slotHeight,
                                [this] { return _checkHeight; });
    }
}
