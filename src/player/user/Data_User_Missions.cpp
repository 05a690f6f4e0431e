// Missions, the guide quest and attendance.

#include "engine/Random.h"
#include "frame/GameUtil.h"
#include "frame/bus/MessageManager.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/SaturatingAdd.h"
#include "tables/GuideQuest.h"
#include "tables/Mission.h"

namespace {

/// The row that a finished quest's successor `index` stands for.
int ResolveGuideQuest(int index, int lastClearStageIndex) {
    using Quest = Table::GuideQuest;
    // The count of Main rows separates two cases: an index below it stays in the chain, and one at
    // or above it draws a Sub quest. With 50 Main rows, index 49 is kept or jumps, while index 50
    // goes to the draw.
    const auto chainLength = std::ranges::count(Quest::Entities(), ToIndex(Type_GuideQuest::Main), &Quest::type);
    if (index < chainLength) {
        // A jump leads to the row that has the number of its own check.
        const int check = Quest::GetEntity(index).check_id;
        return check == ToIndex(Type_GuideQuestCheck::Goto) ? check : index;
    }

    // Until the last cleared stage reaches the ring threshold, Sub quests that check GachaRing
    // stay out of the draw.
    const bool ringsOpen = lastClearStageIndex >= GameDefine::Lock_EquipmentRing_NeedStage;
    const auto pool = Quest::FindEntities([&](const Quest& quest) {
        return quest.type == ToIndex(Type_GuideQuest::Sub) &&
               (ringsOpen || quest.check_id != ToIndex(Type_GuideQuestCheck::GachaRing));
    });
    // An empty pool gives the index back unchanged, so the draw never runs without candidates.
    return pool.empty() ? index : pool[Random::Range(0, static_cast<int>(pool.size()))]->Index;
}

}  // namespace

// A check without a counter changes nothing, and the saturating sum cannot wrap round on overflow.
void Data_User::AddDailyMissionCount(Type_MissionCheck check, int count) {
    if (int* counter = ElementAt(_saveData->DailyMissionCount, check)) *counter = SaturatingAdd(*counter, count);
    Save();
}

void Data_User::AddMissionCount(Type_MissionCheck check, int count) {
    if (int* counter = ElementAt(_saveData->MissionCount, check)) *counter = SaturatingAdd(*counter, count);
    Save();
}

void Data_User::SetMissionCount(Type_MissionCheck check, int count) {
    if (int* counter = ElementAt(_saveData->MissionCount, check)) *counter = count;
}

// Refuses a row that is missing, not daily, already completed or still short of its count: with a
// check_count of 3, a counter of 2 fails and 3 passes.
bool Data_User::SetCompleteDailyMission(int row) {
    const auto* mission = Table::Mission::TryGetEntity(row);
    if (!mission || mission->type != ToIndex(Type_Mission::Daily) || Contains(DailyMissionId(), row)) return false;
    const int* counter = ElementAt(DailyMissionCount(), mission->check_id);
    if (!counter || *counter < mission->check_count) return false;

    _saveData->DailyMissionId.push_back(row);
    // A completed mission itself counts towards the DailyComplete check. The save inside this call
    // also covers the id pushed above.
    AddDailyMissionCount(Type_MissionCheck::DailyComplete, 1);
    return true;
}

void Data_User::ResetCompleteDailyMission() {
    _saveData->DailyMissionId.clear();
    std::ranges::fill(_saveData->DailyMissionCount, 0);
    Save();
}

void Data_User::SetGuideQuestIndex(int index, bool complete) {
    _saveData->GuideQuestIndex = complete ? ResolveGuideQuest(index, LastClearStageIndex()) : index;
    // Looks up the index as stored, after any redirection. If it has no row, the previous check
    // type stays in place.
    if (const auto* quest = Table::GuideQuest::TryGetEntity(GuideQuestIndex())) {
        _currentGuideQuestCheckType = static_cast<Type_GuideQuestCheck>(quest->check_id);
    }
    if (_isLocalUser) {
        MessageManager::SendMessage<MessageID::Event_Analytics_Progress_GuideQuest>(std::to_string(GuideQuestIndex()));
    }
    Save();
}

void Data_User::SetGuideQuestCheckCount(int value) {
    _saveData->GuideQuestCheckCount = value;
    Save();
}

void Data_User::AddGuideQuestCheckCount(int value) {
    SetGuideQuestCheckCount(SaturatingAdd(GuideQuestCheckCount(), value));
}

// Compares local calendar dates, not elapsed hours: 23:59 and 00:01 two minutes later are
// different days.
bool Data_User::IsAttendance() const {
    return _checkAttendanceDay.ToLocal().IsSameDate(GameUtil::ServerTime().ToLocal());
}

void Data_User::CheckAttendance() {
    if (IsAttendance()) return;
    _checkAttendanceDay = GameUtil::ServerTime();
    // The modulo restarts the cycle: with a MaxAttendance of 7, day 5 leads to 6 and day 6 back to
    // 0.
    _saveData->Attendance = (LastAttendanceDay() + 1) % GameDefine::MaxAttendance;
    _saveData->AttendanceDay = GameUtil::GetNowServerTimeText();
    Save();
}
