// Missions, the guide quest and attendance.

#include "frame/Analytics.h"
#include "player/Lookup.h"
#include "player/UserController.h"
#include "rules/Data_Ability.h"
#include "rules/Item.h"
#include "tables/Attendance.h"
#include "tables/GuideQuest.h"
#include "tables/Mission.h"

using enum MessageID;

namespace {

/// Nothing for a quest that counts only what happens while it is current.
std::optional<int> CountFromState(const Data_User& user) {
    // The count is read afresh from the player's present state, so a quest of these types can
    // already be finished at the moment it becomes current.
    const Data_Ability& ability = *user.AbilityData();
    switch (user.CurrentGuideQuestCheckType()) {
        case Type_GuideQuestCheck::Attack: return ability.GetStatLevel(Type_Stat::Attack);
        case Type_GuideQuestCheck::HP: return ability.GetStatLevel(Type_Stat::HP);
        case Type_GuideQuestCheck::Critical: return ability.GetStatLevel(Type_Stat::CriticalRate);
        case Type_GuideQuestCheck::HPRecovery: return ability.GetStatLevel(Type_Stat::HPRecovery);
        case Type_GuideQuestCheck::Hit: return ability.GetLevelStatLevel(Type_Stat::Hit);
        case Type_GuideQuestCheck::Avoid: return ability.GetLevelStatLevel(Type_Stat::Avoid);
        case Type_GuideQuestCheck::LevelUp: return user.Level();
        case Type_GuideQuestCheck::GradeUp: return ToIndex(user.Grade());
        case Type_GuideQuestCheck::StageClear: return user.LastClearStageIndex();
        case Type_GuideQuestCheck::Ads: {
            // A player who sees no adverts could never finish it.
            const auto* quest = Table::GuideQuest::TryGetEntity(user.GuideQuestIndex());
            // An ad-free player is given the quest's whole check_count, which lets
            // CompleteGuideQuest accept it at once. For everyone else the result is empty, and
            // CheckGuideQuest leaves the stored count alone.
            return quest && user.IsAdFree() ? std::optional(quest->check_count) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

}  // namespace

void UserController::AddMissionListeners() {
    AddListener<Call_Mission_Complete>(&UserController::CompleteMission);
    AddListener<Call_Mission_AllComplete>(&UserController::CompleteAllMissions);
    AddListener<Call_GuideQuest_Complete>(&UserController::CompleteGuideQuest);
    AddListener<Call_User_Attendance>(&UserController::ClaimAttendance);
    AddListener<Event_Battle_MonsterDead>([this] {
        AddMissionCheckCount(Type_MissionCheck::MonsterKill, 1);
        AddGuideQuestCheckCount(Type_GuideQuestCheck::MonsterKill, 1);
    });
    // This event feeds the kill mission only; the guide quest's kill count moves with
    // Event_Battle_MonsterDead alone.
    AddListener<Event_Battle_BossMonsterDead>([this] { AddMissionCheckCount(Type_MissionCheck::MonsterKill, 1); });
}

// One occurrence goes into two separate counters: the running one that ClaimMission divides up,
// and the one for the day's missions.
void UserController::AddMissionCheckCount(Type_MissionCheck checkType, int value) {
    _userData->AddMissionCount(checkType, value);
    _userData->AddDailyMissionCount(checkType, value);
    SendMessage<Event_Mission_ValueUpdate>();
}

// Marks the mission as claimed, or takes the used part off its counter, and returns the diamonds
// owed without crediting them. The caller must hand the result to PayMissionReward, or the reward
// is lost. Returns 0 when nothing is due.
BigInt UserController::ClaimMission(const Table::Mission& mission) {
    if (mission.type == ToIndex(Type_Mission::Daily)) {
        return _userData->SetCompleteDailyMission(mission.Index) ? mission.reward_diamond : 0;
    }
    const int* counter = ElementAt(_userData->MissionCount(), mission.check_id);
    if (!counter) return 0;
    // A repeating mission pays once for each full check_count and keeps the remainder. With a
    // counter of 25, a check_count of 10 and a reward of 5, times is 2, rest is 5 and the result
    // is 10 diamonds. The division needs a check_count other than 0.
    const auto [times, rest] = std::div(*counter, mission.check_count);
    _userData->SetMissionCount(static_cast<Type_MissionCheck>(mission.check_id), rest);
    // Widened before the multiplication, so that a long-unclaimed counter cannot overflow an int.
    return BigInt(times) * mission.reward_diamond;
}

// Shared end of a single claim and of claiming everything. With no diamonds the popup and the
// credit are skipped, but the save and the update event still follow.
void UserController::PayMissionReward(const BigInt& diamonds) {
    if (diamonds > 0) {
        SendMessage<Call_Popup_Reward_Dia>(diamonds.ToInt());
        AddItem(Type_Item::Diamond, diamonds);
    }
    _userData->Save();
    SendMessage<Event_Mission_ValueUpdate>();
}

void UserController::CompleteMission(int row) {
    if (const auto* mission = Table::Mission::TryGetEntity(row)) PayMissionReward(ClaimMission(*mission));
}

void UserController::CompleteAllMissions() {
    // Summed over all rows first, so that the player gets one popup and the data is saved once.
    BigInt diamonds;
    for (const auto& mission : Table::Mission::Entities()) diamonds += ClaimMission(mission);
    // The claims above may have finished the mission that counts the others.
    const auto* allDailies = Table::Mission::FindEntity(
        [](const Table::Mission& mission) { return mission.check_id == ToIndex(Type_MissionCheck::DailyComplete); });
    if (allDailies) diamonds += ClaimMission(*allDailies);
    PayMissionReward(diamonds);
}

// Stage, level and grade quests receive an absolute value that replaces the count; the other types
// receive an increment. Clearing stage 12 passes 12 and sets the count to 12, whatever it was
// before.
void UserController::AddGuideQuestCheckCount(Type_GuideQuestCheck checkType, int value) {
    const bool replaces = checkType == Type_GuideQuestCheck::LevelUp || checkType == Type_GuideQuestCheck::GradeUp ||
                          checkType == Type_GuideQuestCheck::StageClear;
    if (replaces) {
        SetGuideQuestCheckCount(checkType, value);
        return;
    }
    // Progress for a type other than the current quest's is dropped, not kept for later; the
    // update event goes out either way.
    if (checkType == _userData->CurrentGuideQuestCheckType()) _userData->AddGuideQuestCheckCount(value);
    SendMessage<Event_GuideQuest_ValueUpdate>();
}

void UserController::SetGuideQuestCheckCount(Type_GuideQuestCheck checkType, int value) {
    if (checkType == _userData->CurrentGuideQuestCheckType()) _userData->SetGuideQuestCheckCount(value);
    SendMessage<Event_GuideQuest_ValueUpdate>();
}

void UserController::CheckGuideQuest() {
    if (const auto count = CountFromState(*_userData)) {
        SetGuideQuestCheckCount(_userData->CurrentGuideQuestCheckType(), *count);
    }
}

void UserController::CompleteGuideQuest() {
    const auto* quest = Table::GuideQuest::TryGetEntity(_userData->GuideQuestIndex());
    // Also the way out when the index names no row, as after the last quest.
    if (!quest || _userData->GuideQuestCheckCount() < quest->check_count) return;

    AddItem_RewardPopup(Item(quest->reward));
    _userData->SetGuideQuestIndex(quest->Index + 1, true);
    // The reset has to come before CheckGuideQuest, which would otherwise have its result wiped.
    // If the next quest asks for a player level, someone at level 30 starts it with 30; a quest
    // that counts events starts at 0.
    _userData->SetGuideQuestCheckCount(0);
    CheckGuideQuest();
    Analytics::ProgressionComplete("GuideQuest" + std::to_string(_userData->GuideQuestIndex()));
    SendMessage<Event_GuideQuest_Complete>();
}

// The reward row is the one whose day follows the last attended day: after day 3 it is the row for
// day 4. Nothing happens when the table has no such row or today is already marked.
void UserController::ClaimAttendance() {
    const auto* today = Table::Attendance::FindEntity(
        [day = _userData->LastAttendanceDay() + 1](const Table::Attendance& row) { return row.day == day; });
    if (!today || _userData->IsAttendance()) return;

    AddItem(Type_Item::Diamond, today->reward);
    SendMessage<Call_Popup_Reward_Dia>(today->reward);
    _userData->CheckAttendance();
    SendMessage<Event_User_AttendanceChecked>();
}
