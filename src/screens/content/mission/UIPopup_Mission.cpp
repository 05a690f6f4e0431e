/*
 * Lists the missions with their progress and works out which can be claimed. StandingOf derives
 * this from the mission table and the user's counts, and both the rows and the claim-all button
 * rely on it, so they agree. Both refresh on value updates and on being enabled, and do nothing
 * while hidden. Claims go out as messages.
 */
#include "screens/content/mission/UIPopup_Mission.h"

#include "engine/Numbers.h"
#include "tables/Mission.h"
#include "ui/base/Screen.h"

namespace {

struct Standing {
    /// A daily mission's count stops at its goal; a repeating one's runs on.
    int value;
    /// Claimed today.
    bool done;
    // The goal is reached and today's reward not yet taken. A repeating mission has no such mark,
    // so its count alone decides.
    bool claimable;
};

Standing StandingOf(const Table::Mission& row, const Data_User& user) {
    const bool daily = row.type == ToIndex(Type_Mission::Daily);
    // With a goal of 10 and a count of 13, a daily mission gives 10 and a repeating one 13; both
    // reach the goal.
    const int value = daily ? std::min(user.DailyMissionCount().at(row.check_id), row.check_count)
                            : user.MissionCount().at(row.check_id);
    const bool done = daily && std::ranges::count(user.DailyMissionId(), row.Index) > 0;
    return {value, done, !done && value >= row.check_count};
}

}  // namespace

QVariantList UIPopup_Mission::rowsOf(int type) const {
    QVariantList rows;
    for (const Table::Mission& row : Table::Mission::Entities()) {
        if (row.type == type) rows.append(row.Index);
    }
    return rows;
}

void UIPopup_Mission_ItemButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    _table = &Table::Mission::GetEntity(_tableIndex);
    _item->Set(Type_Item::Diamond, 0, _table->reward_diamond);
    _name->SetTextId(_table->name_key);
    _maxValue->SetText(std::to_string(_table->check_count));
}

void UIPopup_Mission_ItemButton::AddMessageListener() {
    AddListener<MessageID::Event_Mission_ValueUpdate>(&UIPopup_Mission_ItemButton::UpdateInfo);
}

void UIPopup_Mission_ItemButton::OnClickImpl() {
    // The visible state doubles as the claimable flag, so a click relies on what UpdateInfo last
    // showed.
    if (!ActiveSelf(_completeState)) return;
    SendMessage<MessageID::Call_Mission_Complete>(_tableIndex);
    // If the claim is settled by the time the send returns, the row shows it at once.
    UpdateInfo();
}

void UIPopup_Mission_ItemButton::UpdateInfo() {
    // Every kill is reported, so a hidden row waits until it is shown.
    if (!IsEnabled()) return;
    const Standing standing = StandingOf(*_table, *UserData());
    _value->SetText(std::to_string(standing.value));
    _progress->SetValue(static_cast<float>(standing.value) / static_cast<float>(_table->check_count));
    ::SetActive(_doneState, standing.done);
    ::SetActive(_doneState2, standing.done);
    ::SetActive(_completeState, standing.claimable);
    ::SetActive(_progressState, !standing.done && !standing.claimable);
}

void UIPopup_Mission_AllReceiveButton::AddMessageListener() {
    AddListener<MessageID::Event_Mission_SelectionTap>(&UIPopup_Mission_AllReceiveButton::UpdateButton);
    AddListener<MessageID::Event_Mission_ValueUpdate>(&UIPopup_Mission_AllReceiveButton::UpdateButton);
}

void UIPopup_Mission_AllReceiveButton::UpdateButton() {
    if (!IsEnabled()) return;
    const auto claimable = [&user = *UserData()](const Table::Mission& row) { return StandingOf(row, user).claimable; };
    // Searches the whole table, so a claimable mission under the other tab enables the button too.
    SetButtonInteractable(std::ranges::any_of(Table::Mission::Entities(), claimable));
}
