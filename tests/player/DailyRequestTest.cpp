/*
 * Drives a player through the game's messages and checks missions, guide quests, attendance, loot,
 * advert buffs, the daily reset and offline rewards. A test shapes the save or swaps in a small
 * table, calls Start to load the player, and then sends requests and battle events. Send and
 * Refused both give back the names of the messages that followed, in order, so the expected
 * strings also fix what is announced and when. Table fixtures and save changes have to come before
 * the Start that is to see them. The amounts are exact and build on the 1000 gold and 1000
 * diamonds that the fixture's player starts with.
 */
#include "frame/define/GameDefine.h"
#include "player/PlayerTest.h"
#include "rules/Data_Ability.h"
#include "rules/Data_StageModes.h"
#include "tables/Attendance.h"
#include "tables/GuideQuest.h"
#include "tables/Mission.h"
#include "tables/Stage.h"
#include "tables/TableFixture.h"

using enum MessageID;
using enum Type_Item;

namespace {

using DailyRequestTest = PlayerTest;
using Check = Type_GuideQuestCheck;

// In seconds, the unit in which the tests move the server's time.
constexpr int Day = 24 * 60 * 60;
// Serves both as a mission's check_id and as the index into the daily and the lasting mission
// counters.
constexpr int Kills = ToIndex(Type_MissionCheck::MonsterKill);

// Every quest pays the same reward, which Rewards() shows as "1:0:5".
Table::GuideQuest Quest(Check check, int goal, Type_GuideQuest type = Type_GuideQuest::Main) {
    return {.type = ToIndex(type), .check_id = ToIndex(check), .check_count = goal, .reward = {1, 0, 5}};
}

TEST_F(DailyRequestTest, AMissionPaysOnlyWhatWasEarned) {
    // The first mission is a daily one and pays once. The second, of type 1, pays again for every
    // 2 kills.
    TableFixture<Table::Mission> missions({{.check_id = Kills, .reward_diamond = 7, .check_count = 3},
                                           {.type = 1, .check_id = Kills, .reward_diamond = 100, .check_count = 2}});
    Start();
    EXPECT_EQ(Refused<Call_Mission_Complete>(1), "Mission");
    EXPECT_EQ(Send<Event_Battle_MonsterDead>(), "Mission Quest");
    EXPECT_EQ(Send<Event_Battle_BossMonsterDead>(), "Mission");
    EXPECT_EQ(Refused<Call_Mission_Complete>(0), "Mission");

    for (int kill = 0; kill < 3; ++kill) Send<Event_Battle_MonsterDead>();
    EXPECT_EQ(Send<Call_Mission_Complete>(0), "Call_Popup_Reward_Dia Item Mission");
    EXPECT_EQ(Refused<Call_Mission_Complete>(0), "Mission");
    Send<Call_Mission_Complete>(1);
    // Five kills, the boss among them, fill the repeating mission's goal of 2 twice: 1000 + 7 + 2
    // * 100 = 1207. The fifth kill stays in the counter for the next claim.
    EXPECT_EQ(Held(Diamond), 1207);
    EXPECT_EQ(user->MissionCount()[Kills], 1);
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(DailyRequestTest, ClaimingAllIncludesTheMissionThatCountsTheOthers) {
    // The mission with check_id 0 counts completed missions. It stands first in the table but is
    // met only once another has been claimed, so claiming all has to come back to it.
    TableFixture<Table::Mission> missions({{.check_id = 0, .reward_diamond = 1000, .check_count = 1},
                                           {.check_id = Kills, .reward_diamond = 100, .check_count = 3},
                                           {.check_id = Kills, .reward_diamond = 50, .check_count = 99},
                                           {.type = 1, .check_id = Kills, .reward_diamond = 10, .check_count = 10},
                                           {.type = 1, .check_id = Kills, .reward_diamond = 1, .check_count = 2}});
    save->DailyMissionCount[Kills] = save->MissionCount[Kills] = 25;
    Start();
    EXPECT_EQ(Send<Call_Mission_AllComplete>(), "Call_Popup_Reward_Dia Item Mission");
    // The daily missions pay 1000 and 100, and the one with goal 99 pays nothing. The repeating
    // ones share a counter: 25 kills pay 10 twice and leave 5, which pay 1 twice, so 20 + 2 more.
    EXPECT_EQ(Held(Diamond), 1000 + 1122);
    EXPECT_EQ(Refused<Call_Mission_AllComplete>(), "Mission");
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(DailyRequestTest, AGuideQuestStartsFromWhatThePlayerAlreadyHas) {
    TableFixture<Table::GuideQuest> quests(
        {Quest(Check::SkillUse, 1), Quest(Check::Hit, 5), Quest(Check::LevelUp, 9), Quest(Check::Ads, 4)});
    save->Level = 12;
    save->LevelStatLevel[ToIndex(Type_Stat::Hit)] = 3;
    Start();
    Send<Event_Battle_MonsterDead>();
    // A kill does not advance a quest that asks for a skill.
    EXPECT_EQ(Refused<Call_GuideQuest_Complete>(), "");
    Send<Call_BattleSkill_Action>();
    EXPECT_EQ(Send<Call_GuideQuest_Complete>(),
              "Item UIPopup_Reward Event_Analytics_Progress_GuideQuest Quest Event_GuideQuest_Complete");
    EXPECT_EQ(device.analytics.events.back().second.at("name"), "GuideQuest1");
    // The quest for Hit starts at the stat's saved level, 3, and not at 0; the two points spent
    // next bring it to its goal of 5.
    EXPECT_EQ(user->GuideQuestCheckCount(), 3);

    Hold(LevelUpPoint, 2);
    Send<Call_Battle_LevelUpLevelStat>({Type_Stat::Hit, 2});
    Start();
    EXPECT_EQ(user->GuideQuestCheckCount(), 5) << "a restart keeps the progress";
    Send<Call_GuideQuest_Complete>();
    // The level quest takes over the player's level, 12, which is already past its goal of 9, so
    // it can be claimed at once.
    EXPECT_EQ(user->GuideQuestCheckCount(), 12);
    Send<Call_GuideQuest_Complete>();
    EXPECT_EQ(user->GuideQuestCheckCount(), 0);
    EXPECT_EQ(Send<Call_User_AddItem>(std::make_shared<Item>(AdRemove, 0, 1)), "Quest Quest Item");
    // Owning the removal of adverts fills an advert quest to its goal of 4 without an advert being
    // watched.
    EXPECT_EQ(user->GuideQuestCheckCount(), 4);
}

TEST_F(DailyRequestTest, EachDeedCountsForItsOwnGuideQuestAndNoOther) {
    // These helpers build deeds that run later, so they copy their argument; a reference to it
    // would dangle once the helper has returned. One request in each counts for 3.
    const auto train = [this](Type_Stat stat) { return [=, this] { Send<Call_Battle_LevelUpStat>({stat, 3, 0}); }; };
    const auto spend = [this](Type_Stat stat) { return [=, this] { Send<Call_Battle_LevelUpLevelStat>({stat, 3}); }; };
    const auto draw = [this](Type_Gacha type) { return [=, this] { Send<Call_Gacha_Play>({type, 3}); }; };
    const auto sweep = [this](Type_Dungeon type) {
        return [=, this] { Send<Call_Battle_FastEnterDungeonStage>({type, Diamond, 3}); };
    };
    // For deeds that count one at a time, so that every deed in the list adds 3.
    const auto thrice = [](auto deed) { return [=] { deed(), deed(), deed(); }; };
    const std::pair<Check, std::function<void()>> deeds[] = {
        {Check::Attack, train(Type_Stat::Attack)},
        {Check::HP, train(Type_Stat::HP)},
        {Check::HPRecovery, train(Type_Stat::HPRecovery)},
        {Check::Critical, train(Type_Stat::CriticalRate)},
        {Check::Hit, spend(Type_Stat::Hit)},
        {Check::Avoid, spend(Type_Stat::Avoid)},
        {Check::GachaSword, draw(Type_Gacha::Sword)},
        {Check::GachaShield, draw(Type_Gacha::Shield)},
        {Check::GachaRing, draw(Type_Gacha::Ring)},
        {Check::GoldDungeonClear, sweep(Type_Dungeon::Gold)},
        {Check::UpgradeStoneDungeonClear, sweep(Type_Dungeon::UpgradeStone)},
        {Check::DiceDungeonClear, sweep(Type_Dungeon::Dice)},
        {Check::DragonNest,
         thrice([this] { Send<Event_Battle_StageClear>(std::make_shared<Data_StageDragonNest>(*user)); })},
        {Check::Ads, thrice([this] {
             // The request only asks for the advert; the buff and the quest's count come with the
             // advert's callback.
             Send<Call_AdBuff>(Type_ADBuff::Gold);
             advert.Callback();
         })},
    };
    for (const auto& [current, unused] : deeds) {
        // The goal of 99 is out of reach, so the same quest stays current while all the deeds are
        // tried.
        TableFixture<Table::GuideQuest> quests({Quest(current, 99)});
        // A new player for each quest brings back the limited advert uses, which the deeds before
        // have spent.
        Start(Fixture::New);
        Hold(Diamond, 1'000'000);
        // Exactly enough for the two deeds that spend points, 3 on Hit and 3 on Avoid.
        Hold(LevelUpPoint, 6);
        for (const auto& [check, deed] : deeds) {
            const int before = user->GuideQuestCheckCount();
            deed();
            EXPECT_EQ(user->GuideQuestCheckCount() - before, check == current ? 3 : 0)
                << "quest " << ToIndex(current) << ", deed " << ToIndex(check);
        }
    }
}

TEST_F(DailyRequestTest, TheChainJumpsAndThenDrawsOnlyQuestsThatCanBeDone) {
    // Rows 0 to 16 are main quests, with the jump in row 1. Row 17 is the main quest it leads to,
    // and rows 18 and 19 are the ones drawn afterwards. Goals of 0 let each be claimed at once.
    std::vector rows(17, Quest(Check::MonsterKill, 1));
    rows[1] = Quest(Check::Goto, 0);
    rows.push_back(Quest(Check::DragonNest, 0));
    rows.push_back(Quest(Check::GachaRing, 0, Type_GuideQuest::Sub));
    rows.push_back(Quest(Check::SkillUse, 0, Type_GuideQuest::Sub));
    TableFixture<Table::GuideQuest> quests(rows);
    Start();
    Send<Event_Battle_MonsterDead>();
    Send<Call_GuideQuest_Complete>();
    // Claiming row 0 does not stop at the jump in row 1: rows 2 to 16 are passed over in the same
    // step.
    EXPECT_EQ(user->GuideQuestIndex(), 17);
    EXPECT_EQ(user->CurrentGuideQuestCheckType(), Check::DragonNest);

    const auto drawn = [&] {
        std::set<int> indices;
        for (int draw = 0; draw < 20; ++draw) {
            // The first claim finishes the current quest, and what is recorded is the quest that
            // takes its place.
            Send<Call_GuideQuest_Complete>();
            indices.insert(user->GuideQuestIndex());
        }
        return indices;
    };
    user->SetLastClearStageIndex(158);
    // The ring quest in row 18 joins the draw only when the last cleared stage reaches 159; at 158
    // row 19 is the only choice.
    EXPECT_EQ(drawn(), std::set{19});
    user->SetLastClearStageIndex(159);
    EXPECT_EQ(drawn(), (std::set{18, 19}));
}

TEST_F(DailyRequestTest, ASavedQuestPastTheTableDoesNotEndTheQuests) {
    TableFixture<Table::GuideQuest> quests({Quest(Check::Ads, 1), Quest(Check::SkillUse, 1, Type_GuideQuest::Sub)});
    // The table's rows are 0 and 1, so this index is one past the end. Loading has to put a quest
    // that can be done in its place, or the skill would count for nothing and no reward would be
    // paid.
    save->GuideQuestIndex = 2;
    Start();
    Send<Call_BattleSkill_Action>();
    Send<Call_GuideQuest_Complete>();
    EXPECT_EQ(Rewards(), "1:0:5");
}

TEST_F(DailyRequestTest, AttendanceIsTakenOnceALocalDayAndItsCycleWraps) {
    save->Attendance = 14;
    Start();
    EXPECT_EQ(Send<Call_User_Attendance>(), "Item Call_Popup_Reward_Dia Event_User_AttendanceChecked");
    EXPECT_EQ(Held(Diamond), 1000 + Table::Attendance::GetEntity(14).reward);
    EXPECT_EQ(user->LastAttendanceDay(), 0);

    // It is noon on the device's wall clock.
    PassServerTime(Day / 2 - 1);
    Start();
    EXPECT_EQ(Refused<Call_User_Attendance>(), "");
    PassServerTime(1);
    Send<Call_User_Attendance>();
    EXPECT_EQ(user->LastAttendanceDay(), 1);
}

TEST_F(DailyRequestTest, LootBonusesApplyInNormalStagesOnly) {
    save->LevelStatLevel[ToIndex(Type_Stat::AddGold)] = 50;
    save->AwakeningStatLevel[ToIndex(Type_Stat::AddExp)] = 10;
    save->AwakeningStatLevel[ToIndex(Type_Stat::AddUpgradeStone)] = 20;
    save->AdBuffSeconds.assign(ToIndex(Type_ADBuff::Max), 5);
    Start();
    Send<Event_Battle_Ready>(std::make_shared<Data_Stage>(0));
    const auto loot = std::make_shared<Item>(Gold, 0, 1000);
    EXPECT_EQ(Send<Event_Battle_LootItemGet>(loot), "Call_Battle_Log Item");
    // The bonus is written into the item itself, so whoever holds the loot afterwards sees the
    // raised amount.
    EXPECT_EQ(loot->Value(), 2500);
    // 999 brings out the rounding. Experience gains a tenth, 1098.9, cut to 1098. Stones gain a
    // fifth, 1198.8, cut to 1198 and only then doubled to 2396. Dice have no bonus.
    for (const auto& [kind, credited] : {std::pair{Exp, 1098}, {UpgradeStone, 2396}, {Dice, 999}}) {
        Send<Event_Battle_LootItemGet>(std::make_shared<Item>(kind, 0, 999));
        EXPECT_EQ(Held(kind), credited) << ToIndex(kind);
    }

    Send<Event_Battle_Ready>(std::make_shared<Data_StageEvent>());
    Send<Event_Battle_LootItemGet>(std::make_shared<Item>(Gold, 0, 1000));
    // 1000 at the start, 2500 from the normal stage and a plain 1000 from the event stage,
    // although the buffs are still running.
    EXPECT_EQ(Held(Gold), 4500);
}

TEST_F(DailyRequestTest, PumpkinsStopAtTheDaysCap) {
    // Leaves room for 50 more today, so a loot of 100 is credited in part and the next one is
    // refused.
    save->Event_DayPunkinCount = GameDefine::MaxEvent_PumpkinCount - 50;
    Start();
    const auto loot = std::make_shared<Item>(Event_Pumpkin, 0, 100);
    EXPECT_EQ(Send<Event_Battle_LootItemGet>(loot), "Call_Battle_Log Item");
    EXPECT_EQ(Held(Event_Pumpkin), 50);
    EXPECT_EQ(Refused<Event_Battle_LootItemGet>(loot), "Item");
    // With true as the second argument the full 100 is added although the day's cap is reached.
    EXPECT_EQ(user->AddEventValue_Pumpkin(100, true), 100);
}

TEST_F(DailyRequestTest, AdvertBuffsAddUpRunDownAndNeverEndWithoutAdverts) {
    Start();
    for (int use = 0; use < 3; ++use) {
        // The buff does not start yet: the request leads only to an advert, and the advert's
        // callback applies it.
        EXPECT_EQ(Refused<Call_AdBuff>(Type_ADBuff::Attack), "Call_AD");
        advert.Callback();
        EXPECT_EQ(Trace(), "Mission Quest Event_AdBuff_Apply");
    }
    EXPECT_EQ(Refused<Call_AdBuff>(Type_ADBuff::Attack), "");
    // Three uses add up to 5400 seconds, 1800 for each; the fourth request is refused before an
    // advert is shown.
    EXPECT_EQ(user->AdBuffSeconds()[0], 5400);

    save = user->SaveData();
    // One second is left, so the next tick ends the buff, and the tick after it no longer
    // announces a buff update.
    save->AdBuffSeconds[0] = 1;
    Start();
    EXPECT_TRUE(user->AbilityData()->IsAttackBuff());
    EXPECT_EQ(Send<Event_Time_UpdateSecond>(), "Mission Event_AdBuff_UpdateSecond");
    EXPECT_FALSE(user->AbilityData()->IsAttackBuff());
    EXPECT_EQ(Send<Event_Time_UpdateSecond>(), "Mission");

    Send<Call_User_AddItem>(std::make_shared<Item>(AdRemove, 0, 1));
    // The buff is on again although its time has run out, because the removal of adverts keeps it
    // on.
    EXPECT_TRUE(user->AbilityData()->IsAttackBuff());
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(DailyRequestTest, ANewDayRefillsCountersAndHandsOutTicketsForWhatIsOpen) {
    const auto fresh = FixtureSave(Fixture::New);
    // Marks an advert buff, a free draw and a free purchase as used up, so that the reset has
    // something to refill.
    save->AdBuffCount[1] = save->FreeGachaInfos[2].Count = save->FreePurchaseInfos[1].Count = 0;
    save->DailyMissionId = {1};
    save->DailyMissionCount[Kills] = save->MissionCount[Kills] = save->Event_DayPunkinCount = 9;
    Start();
    Hold(Ticket_Event, 5);
    Hold(Ticket_PvP, 1);
    EXPECT_EQ(Send<Event_Time_UpdateDay>(), "Item Item Item Event_User_DayCountReset Call_Playfab_Save");
    EXPECT_EQ(user->AdBuffCount(), fresh->AdBuffCount);
    EXPECT_EQ(user->FreeGachaCount()[2], 3);
    EXPECT_EQ(user->FreePurchaseCount()[1], fresh->FreePurchaseInfos[1].Count);
    EXPECT_EQ(user->DailyMissionCount(), fresh->DailyMissionCount);
    EXPECT_TRUE(user->DailyMissionId().empty());
    // Only the daily counter is cleared; the lasting one keeps its 9 kills for the repeating
    // missions.
    EXPECT_EQ(user->MissionCount()[Kills], 9);
    EXPECT_EQ(user->Event_DayPunkinCount(), 0);

    // With the table's last stage cleared, the second reset also serves what that progress opens.
    // The amounts below are those after both resets; the event tickets stay at the 5 set above.
    user->SetLastClearStageIndex(Table::Stage::CountEntities() - 1);
    Send<Event_Time_UpdateDay>();
    for (const auto& [kind, held] : {std::pair{Ticket_Gold, 6},
                                     {Ticket_DungeonNest, 4},
                                     {Ticket_DarkArmory, 4},
                                     {Ticket_WorldBoss, 4},
                                     {Ticket_Meat, 4},
                                     {Ticket_Event, 5},
                                     {Ticket_PvP, 3}}) {
        EXPECT_EQ(Held(kind), held) << ToIndex(kind);
    }
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(DailyRequestTest, TheOfflineRewardIsCreditedOnceBeforeItsPopup) {
    TableFixture<Table::Stage> stages;
    stages[2].loots = {{0, 0, 10, 1}, {5, 1, 1, 10000}, {6, 0, 3, 1}, {2, 0, 7, 1}};
    // Multiplies the stage's gold, experience and stone loot into a rate per minute: 10 * 2 = 20
    // gold, 7 * 4 = 28 experience and 3 * 5 = 15 stones.
    stages[2].offline_reward = {2, 4, 5};
    Start();
    // No stage has been cleared yet, so there is no rate to pay from and no popup.
    EXPECT_EQ(Refused<Call_User_OfflineMinute>(30), "");

    user->SetLastClearStageIndex(2);
    EXPECT_EQ(Send<Call_User_OfflineMinute>(30), "Item Item Item UIPopup_Offline");
    const auto shown = std::any_cast<Msg_OfflienReward>(popup.Data);
    EXPECT_EQ(shown.GoldPerMin, 20);
    EXPECT_EQ(shown.ExpPerMin, 28);
    // Thirty minutes at 20 add 600 gold to the 1000 held; 28 and 15 a minute give 840 experience
    // and 450 stones. The popup carries only the rates, so showing it credits nothing more.
    EXPECT_EQ(Held(Gold), 1600);
    EXPECT_EQ(Held(Exp), 840);
    EXPECT_EQ(Held(UpgradeStone), 450);
}

}  // namespace
