/*
 * Decides the dots for things to claim or enter: dungeon and boss tickets, gacha and pass rewards,
 * missions, the inbox, free offers and attendance. Results go through Mark, and the callers in
 * NoticeController announce them. The free offers share IsClaimReady, which needs both a remaining
 * count and a finished wait. Those checks and CheckAttendance also answer a bool, from which
 * OnMinute decides whether to send an update.
 */
#include <algorithm>
#include <array>

#include "frame/define/GameDefine.h"
#include "online/notice/NoticeController.h"
#include "player/Data_User.h"
#include "rules/Data_Gacha.h"
#include "rules/Data_GamePass.h"
#include "tables/Mission.h"
#include "tables/StageDarkArmory.h"
#include "tables/StageDragonNest.h"
#include "tables/StageWorldBoss.h"

namespace {

using Notice = Type_Notice;

/// Indexed by Type_GamePass.
constexpr std::array GamePassKinds{Notice::GamePass_Level1, Notice::GamePass_Level2, Notice::GamePass_Level3,
                                   Notice::GamePass_Stage1, Notice::GamePass_Stage2, Notice::GamePass_Stage3,
                                   Notice::GamePass_Level4, Notice::GamePass_Level5, Notice::GamePass_Stage4,
                                   Notice::GamePass_Stage5, Notice::GamePass_Level6, Notice::GamePass_Stage6};
// The position here is also the index into the free purchase counts and delays, so
// Shop_Free_Resource01 reads entry 0. Reordering the list would tie dots to the wrong offers.
constexpr std::array FreeShopKinds{Notice::Shop_Free_Resource01, Notice::Shop_Free_Resource02,
                                   Notice::Shop_Free_Resource03};

bool IsClaimReady(const std::vector<int>& counts, const std::vector<RemaningTimeChecker>& waits, size_t position) {
    // A position beyond the counts is simply not ready. The waits need an entry for any position
    // with a count left, because at() throws without one. With counts of 2 and 0, position 0
    // depends on its wait, while positions 1 and 2 are refused without looking at the waits.
    return position < counts.size() && counts[position] > 0 && waits.at(position).Value() == 1;
}

}  // namespace

void NoticeController::CheckDungeon() {
    Mark(Notice::Dungeon_Gold, Owns(Type_Item::Ticket_Gold));
    Mark(Notice::Dungeon_UpgradeStone, Owns(Type_Item::Ticket_UpgradeStone));
    Mark(Notice::Dungeon_Dice, Owns(Type_Item::Ticket_Dice));
    // A meat ticket alone is not enough: the dot also needs the stage that unlocks pets, so
    // tickets received earlier stay unannounced.
    Mark(Notice::Dungeon_Meat,
         Owns(Type_Item::Ticket_Meat) && _userData->LastClearStageIndex() >= GameDefine::Lock_Pet_NeedStage);
}

void NoticeController::CheckBossTicket(Type_Item ticket) {
    const auto check = [&](Notice kind, int lockStage) {
        // Below the unlock stage nothing is marked, so the flag keeps its earlier value instead of
        // being switched off.
        if (_userData->LastClearStageIndex() >= lockStage) Mark(kind, Owns(ticket));
    };
    if (ticket == Type_Item::Ticket_DungeonNest) {
        check(Notice::Adventure_DragonNest, Table::StageDragonNest::GetEntity(0).lock_stage_index);
    } else if (ticket == Type_Item::Ticket_DarkArmory) {
        // The last branch takes whatever ticket is left as the world boss's, so callers may pass
        // only the three boss tickets.
        check(Notice::Adventure_DarkArmory, Table::StageDarkArmory::GetEntity(0).lock_stage_index);
    } else {
        check(Notice::WorldBoss_MegaWorm, Table::StageWorldBoss::GetEntity(0).lock_stage_index);
    }
}

void NoticeController::CheckGachaLevelReward() {
    Mark(Notice::Gacha_LevelReward_Sword, _userData->GetGachaData(Type_Gacha::Sword)->HasReward());
    Mark(Notice::Gacha_LevelReward_Shield, _userData->GetGachaData(Type_Gacha::Shield)->HasReward());
    Mark(Notice::Gacha_LevelReward_Ring, _userData->GetGachaData(Type_Gacha::Ring)->HasReward());
    Mark(Notice::Gacha_LevelReward_Pet, _userData->GetGachaData(Type_Gacha::Pet)->HasReward());
}

void NoticeController::CheckGamePass() {
    const RecordList<Data_GamePass>& passes = _userData->GamePassInfos();
    for (size_t index = 0; index < GamePassKinds.size(); ++index) {
        // Passes are matched to dots by position. If the record has just ten, indexes 10 and 11,
        // GamePass_Level6 and GamePass_Stage6, are marked as having nothing to claim instead of
        // being read out of range.
        Mark(GamePassKinds[index], index < passes.size() && passes[index]->HasRewardItem());
    }
}

void NoticeController::CheckMission() {
    bool daily = false;
    bool repetition = false;
    for (const Table::Mission& row : Table::Mission::Entities()) {
        const auto type = static_cast<Type_Mission>(row.type);
        if (type == Type_Mission::Repetition) {
            // Reaching the required count is enough: with a check_count of 5, a count of 5 lights
            // the dot and 4 does not. Repetition and daily missions read separate counters, and
            // at() throws for a check_id that the counter lacks.
            repetition |= _userData->MissionCount().at(row.check_id) >= row.check_count;
        } else if (type == Type_Mission::Daily && std::ranges::count(_userData->DailyMissionId(), row.Index) == 0) {
            daily |= _userData->DailyMissionCount().at(row.check_id) >= row.check_count;
        }
    }
    Mark(Notice::Mission_Daily, daily);
    Mark(Notice::Mission_Achievement, repetition);
}

void NoticeController::CheckInbox() { Mark(Notice::Inbox, _userData->InboxCount() != 0); }

bool NoticeController::CheckFreeGacha() {
    bool waiting = false;
    const auto check = [&](Notice kind, Type_Gacha gacha, bool unlocked = true) {
        // The |= operator evaluates Mark even when waiting is already true. A short-circuiting ||
        // would skip the later kinds and leave their flags stale.
        waiting |= Mark(kind, unlocked && IsClaimReady(_userData->FreeGachaCount(), _userData->FreeGachaDelaySeconds(),
                                                       static_cast<size_t>(gacha)));
    };
    const int cleared = _userData->LastClearStageIndex();
    check(Notice::Gacha_Free_Sword, Type_Gacha::Sword);
    check(Notice::Gacha_Free_Shield, Type_Gacha::Shield);
    check(Notice::Gacha_Free_Skill, Type_Gacha::Skill);
    check(Notice::Gacha_Free_Artifact, Type_Gacha::Artifact);
    // Rings and pets are marked as not waiting until their stage is cleared, even if a free draw
    // is ready.
    check(Notice::Gacha_Free_Ring, Type_Gacha::Ring, cleared >= GameDefine::Lock_EquipmentRing_NeedStage);
    check(Notice::Gacha_Free_Pet, Type_Gacha::Pet, cleared >= GameDefine::Lock_Pet_NeedStage);
    return waiting;
}

bool NoticeController::CheckFreeShopItem() {
    bool waiting = false;
    for (size_t index = 0; index < FreeShopKinds.size(); ++index) {
        // As in CheckFreeGacha, the offers are marked without stopping at the first that waits.
        waiting |= Mark(FreeShopKinds[index],
                        IsClaimReady(_userData->FreePurchaseCount(), _userData->FreePurchaseDelaySeconds(), index));
    }
    return waiting;
}

// Mark answers whether attendance still waits, and the outer negation turns that into "taken".
// After attendance it gets false, and the method answers true.
bool NoticeController::CheckAttendance() { return !Mark(Notice::Attendance, !_userData->IsAttendance()); }
