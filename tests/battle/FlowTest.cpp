/*
 * Plays whole battles through messages and checks how stages begin, end, pay out and give way to
 * the next. A test sends requests, lets simulated time pass with Play or Await, and then compares
 * the messages sent, the popups and the user's data. Tests that call Start repeatedly expect the
 * counts from Sent to begin anew with each battle. ModeTest cases run at both frame rates,
 * FlowTest cases once.
 */
#include <fmt/format.h>

#include "battle/BattleTest.h"
#include "battle/flow/BattlePlayController.h"
#include "battle/hero/BattleHeroController_Event.h"
#include "battle/hero/BattleHeroController_Other.h"
#include "battle/monster/BattleBossWarning.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "rules/Item.h"
#include "tables/StageGrade.h"

using Mode = Type_Stage;
using FlowTest = BattleTest;
AT_BOTH_RATES(ModeTest);

// The fixture changes the training stage alone, so stage 0 is fought against the table's own
// monsters. Clearing it makes 0 the last cleared index and 1 the next stage.
TEST_P(ModeTest, ANewPlayerWhoHasTrainedAttackClearsTheFirstStage) {
    save = FixtureSave(Fixture::New);
    save->StatLevel[ToIndex(Type_Stat::Attack)] = 10;
    Start();
    Autoplay(1);
    ASSERT_TRUE(Await(Event_Battle_StageCleared, 60));
    EXPECT_EQ(user->LastClearStageIndex(), 0);
    EXPECT_GT(user->GetItemValue(Type_Item::Gold), 0);
    ASSERT_TRUE(Await(Event_Battle_Start));
    EXPECT_EQ(stage->StageID(), 1);
}

TEST_P(ModeTest, EveryModeReachesEachOfItsEndsAndReturnsToANormalStage) {
    enum End { Win, Death, DeathAtBoss, TimeOut, Exit };
    const struct {
        Mode mode;
        End end;
        Names popups;
        // Whether Event_Battle_StageClear is sent, and then exactly once. It does not mean a
        // victory: a dungeon that ends by death or by time is settled too.
        bool settled;
        // The change from the training stage: a win on stage 5 leads to 6, a death before the boss
        // to 4, and 0 repeats it.
        int stageStep = 0;
    } cases[]{
        {Mode::Normal, Win, {"UIPopup_Win"}, true, +1},
        {Mode::Normal, Death, {"UIPopup_Dead"}, false, -1},
        {Mode::Normal, DeathAtBoss, {"UIPopup_Dead"}, false},
        {Mode::Normal, TimeOut, {"UIPopup_Dead"}, false},
        // Leaving the boss fight plays the same stage again, settles nothing and keeps auto-fight as it was.
        {Mode::Normal, Exit, {}, false},
        {Mode::Grade, Win, {}, true},
        {Mode::Grade, Death, {"UIPopup_Dead"}, false, -1},
        {Mode::Grade, TimeOut, {"UIPopup_Dead"}, false},
        {Mode::Grade, Exit, {}, false},
        {Mode::Dungeon, Death, {"UIPopup_Reward"}, true},
        {Mode::Dungeon, TimeOut, {"UIPopup_Reward"}, true},
        {Mode::Dungeon, Exit, {"UIPopup_Reward"}, true},
        {Mode::Event, Death, {"UIPopup_Reward"}, true},
        {Mode::Event, TimeOut, {"UIPopup_Reward"}, true},
        {Mode::Event, Exit, {"UIPopup_Reward"}, true},
        {Mode::DragonNest, Death, {"UIPopup_Reward_DragonNest"}, true},
        {Mode::DragonNest, TimeOut, {"UIPopup_Reward_DragonNest"}, true},
        {Mode::DragonNest, Exit, {}, false},
        {Mode::DarkArmory, Death, {"UIPopup_Reward_DarkArmory"}, true},
        {Mode::DarkArmory, TimeOut, {"UIPopup_Reward_DarkArmory"}, true},
        {Mode::DarkArmory, Exit, {}, false},
        {Mode::WorldBoss, Death, {"UIPopup_Reward_WorldBoss"}, true},
        {Mode::WorldBoss, TimeOut, {"UIPopup_Reward_WorldBoss"}, true},
        {Mode::WorldBoss, Exit, {}, false},
        {Mode::PvP, Win, {"UIPopup_PvPWin", "UIPopup_PvPResult"}, true},
        {Mode::PvP, Death, {"UIPopup_PvPLose", "UIPopup_PvPResult"}, true},
        // Both are still unhurt, and equal rates are a loss.
        {Mode::PvP, TimeOut, {"UIPopup_PvPLose", "UIPopup_PvPResult"}, true},
        {Mode::PvP, Exit, {}, false},
    };
    // Grade trials take their monsters' strength from this table, so they need the same huge HP
    // and zero attack as the training stage. Otherwise the fight could end before the case ends
    // it.
    TableFixture<Table::StageGrade> trials;
    for (int i = 0; i < Table::StageGrade::CountEntities(); ++i) {
        trials[i].stat_hp = stages[TrainingStage].stat_hp;
        trials[i].stat_attack = "0";
    }
    FieldPets({5, 7, 10});

    for (const auto& [mode, end, expectedPopups, settled, stageStep] : cases) {
        SCOPED_TRACE(fmt::format("mode {} end {}", ToIndex(mode), ToIndex(end)));
        Start();
        Enter(mode);
        // A duel is not played on, because the two would hurt each other and the result on time
        // would no longer be a tie.
        if (mode != Mode::PvP) Play(3);
        // A normal stage is won, timed out or left from its boss fight. Plain Death stays among
        // the waves, which is what sets it apart from DeathAtBoss.
        if (mode == Mode::Normal && end != Death) CallBoss();
        ASSERT_TRUE(Find<BattlePlayController>().IsStageChangeEnable());

        if (end == Win && mode == Mode::PvP) Kill(Find<BattleHeroController_Other>());
        if (end == Win && mode != Mode::PvP) Kill(*Monsters().at(0));
        // Event mode is fought by a hero object of its own, so killing the usual hero would not
        // end it.
        if (end == Death && mode == Mode::Event) Kill(Find<BattleHeroController_Event>());
        if ((end == Death && mode != Mode::Event) || end == DeathAtBoss) Kill(Hero());
        if (end == TimeOut) Send<Event_Battle_TimeOver>();
        if (end == Exit) Send<Call_Battle_ExitStage>();

        // Some ends move on by themselves. Where none does within three seconds, the last popup
        // must be holding the battle; it has to have NoneBack set, and closing it lets the battle
        // continue.
        if (!Await(Call_Battle_NextStage, 3)) {
            ASSERT_FALSE(popups.empty());
            EXPECT_TRUE(popups.back().NoneBack);
            Send<Event_Popup_Closed>(popups.back().PopupName);
        }
        ASSERT_TRUE(Await(Event_Battle_Start));
        EXPECT_EQ(PopupNames(), expectedPopups);
        EXPECT_EQ(Sent(Event_Battle_StageClear), settled ? 1 : 0);
        EXPECT_EQ(stage->StageID(), TrainingStage + stageStep);
        // Losing to the boss, by death or by time, is what sends the auto-fight message. A win, an
        // exit or a death among the waves must not.
        EXPECT_EQ(Sent(Event_Battle_BossAutoFight) > 0, mode == Mode::Normal && (end == DeathAtBoss || end == TimeOut));
        EXPECT_EQ(Ability().CurrentHP, Ability().MaxHP());
        // A start event alone would not show that the fighters act again; a sounding hit does.
        EXPECT_TRUE(Await(Call_Audio_SFX_Hit)) << "the fight does not go on";
    }
}

TEST_P(ModeTest, WhatAModeReportsIsWhatWasPickedUpInIt) {
    const std::pair<Mode, Type_Item> cases[]{{Mode::Dungeon, Type_Item::Gold},
                                             {Mode::Event, Type_Item::Event_Pumpkin},
                                             {Mode::DragonNest, Type_Item::Gold},
                                             {Mode::DarkArmory, Type_Item::Anvil},
                                             {Mode::WorldBoss, Type_Item::AwakeningStone}};
    for (const auto& [mode, kind] : cases) {
        SCOPED_TRACE(ToIndex(mode));
        Start();
        Enter(mode);
        BigInt pickedUp;
        On<Event_Battle_LootItemGet>([&pickedUp, kind = kind](const auto& item) {
            if (item->Type() == kind) pickedUp += item->Value();
        });
        Play(12);
        // Dungeon and event loot is credited during the fight. In the three boss modes the total
        // must still be 0 after 12 seconds.
        EXPECT_EQ(pickedUp == 0, mode != Mode::Dungeon && mode != Mode::Event) << "boss loot rests until the end";
        Send<Event_Battle_TimeOver>();
        ASSERT_TRUE(Await(Call_Popup_Open));
        const auto rewards = std::any_cast<SharedList<Item>>(popups.back().Data);
        // Loot that rested is credited around the time the popup opens, so the total is compared
        // one second later. The popup must have announced the same amount.
        Play(1);

        EXPECT_GT(pickedUp, 0);
        ASSERT_EQ(std::ranges::count(rewards, kind, &Item::Type), 1);
        EXPECT_EQ((*std::ranges::find(rewards, kind, &Item::Type))->Value(), pickedUp);
        EXPECT_EQ(*MessageManager::Ask<Get_Battle_StageCustomValue2>() > 0, mode == Mode::WorldBoss);
    }
}

TEST_F(FlowTest, TheSameSeedGivesTheSameSave) {
    const auto play = [this](uint64_t seed) {
        // Generator and clock are both set back, so two runs with one seed start from equal
        // conditions.
        device.random.seeded = SeededRandom(seed);
        device.clock = {};
        Launch(FixtureSave(Fixture::MidGame));
        Autoplay(20);
        // A fixed number of frames, so that the runs are equally long whatever happens in them.
        StepFrames(30'000);
        // Guards the comparison: two saves would also be equal if hardly anything had happened.
        EXPECT_GT(Sent(Event_Battle_MonsterDead), 100);
        return user->SaveData()->ToJson();
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    // Another seed must change the save, which shows that the seed reaches the battle at all.
    EXPECT_NE(play(8), first);
}

TEST_F(FlowTest, AutoFightCallsTheBossWhicheverComesSecond) {
    Start();
    Send<Event_Battle_BossFightReady>();
    EXPECT_EQ(Sent(Call_Battle_Boss), 0);
    Send<Event_Battle_BossAutoFight>(true);
    // Switching on what is already on must not call the boss again: the count stays at 1.
    Send<Event_Battle_BossAutoFight>(true);
    EXPECT_EQ(Sent(Call_Battle_Boss), 1);
    // Now the order is reversed: auto-fight is on already, and readiness alone brings the count to
    // 2.
    Send<Event_Battle_BossFightReady>();
    EXPECT_EQ(Sent(Call_Battle_Boss), 2);
}

TEST_F(FlowTest, AFailureEndsTheStageWhilePausedButAVictoryWaits) {
    Start();
    // With the time scale at 0, only what runs on unscaled time goes on. The retry after a death
    // must still come within 2.1 seconds.
    Time::SetTimeScale(0);
    Kill(Hero());
    EXPECT_TRUE(Await(Call_Battle_StageRetry, 2.1));

    Start();
    BattleMonster& boss = CallBoss();
    Time::SetTimeScale(0);
    Kill(boss);
    // The victory's delay follows the scaled time, so five seconds of pause bring no settlement.
    EXPECT_FALSE(Await(Event_Battle_StageClear, 5));
}

TEST_F(FlowTest, TheOldStageCannotEndWhileAGradeTrialLoads) {
    Start();
    BattleMonster& boss = CallBoss();
    Send<Call_Battle_EnterGradeStage>(Type_Grade::GrandMaster);
    // No time has passed since the request, so the trial is still loading. A win, a death, a
    // timeout and an exit now all concern the old stage, and none may end it.
    Kill(boss);
    Kill(Hero());
    Send<Event_Battle_TimeOver>();
    Send<Call_Battle_ExitStage>();
    ASSERT_TRUE(Await(Event_Battle_Start));
    EXPECT_EQ(Sent(Event_Battle_StageOver), 0);

    // Inside the trial, a second request is answered with a toast. The ready count stays at the 1
    // from the first request.
    Send<Call_Battle_EnterGradeStage>(Type_Grade::GrandMaster);
    EXPECT_EQ(Sent(Call_ToastMessage), 1);
    EXPECT_EQ(Sent(Event_Battle_GradeStageReady), 1);
}

TEST_F(FlowTest, AnEndingBossModeRefusesOtherEndsAndEntriesAndIsSettledOnce) {
    Start();
    Enter(Mode::DarkArmory);
    // Entering the world boss would cost a ticket, so an unchanged count shows that the entry was
    // refused and not merely delayed.
    const BigInt tickets = user->GetItemValue(Type_Item::Ticket_WorldBoss);
    Send<Event_Battle_TimeOver>();
    // The timeout has begun the ending. Death, exit, another mode, a stage move and a repeated end
    // message must neither show the loading screen nor open a second popup.
    Kill(Hero());
    Send<Call_Battle_ExitStage>();
    Send<Call_Battle_EnterWorldBossCheck>();
    Send<Call_Battle_StageMove>(TrainingStage);
    Send<Event_Battle_Stage_DarkArmoryEnd>();
    EXPECT_FALSE(Await(Call_StageLoading_Show, 5));
    EXPECT_EQ(user->GetItemValue(Type_Item::Ticket_WorldBoss), tickets);
    EXPECT_EQ(PopupNames(), Names{"UIPopup_Reward_DarkArmory"});

    // The end message comes again before the popup closes, and once more after the next stage has
    // started. Settlement must still have happened once.
    Send<Event_Battle_Stage_DarkArmoryEnd>();
    Send<Event_Popup_Closed>("UIPopup_Reward_DarkArmory");
    ASSERT_TRUE(Await(Event_Battle_Start));
    Send<Event_Battle_Stage_DarkArmoryEnd>();
    EXPECT_EQ(Sent(Event_Battle_StageClear), 1);
}

TEST_F(FlowTest, ABossFightLeftForAnotherModeIsForgotten) {
    Start();
    CallBoss();
    Enter(Mode::Dungeon);
    // On a remembered boss fight, this timeout would count as a loss to the boss and send the
    // auto-fight message.
    Send<Event_Battle_TimeOver>();
    EXPECT_EQ(Sent(Event_Battle_BossAutoFight), 0);
}

TEST_F(FlowTest, LootThatAResetStillCreditsStaysOutOfTheNextTally) {
    Start();
    Enter(Mode::DarkArmory);
    // Each lethal blow on the same monster is to drop loot, which leaves plenty still unclaimed
    // when the mode is entered again.
    for (int i = 0; i < 100; ++i) Monsters().at(0)->SetSkillDamage(Lethal(), false, 0);
    Play(1);
    Enter(Mode::DarkArmory);
    // At least 100 pickups show that the old loot was credited to the player, while the new
    // battle's tally must still read 0.
    EXPECT_GE(Sent(Event_Battle_LootItemGet), 100);
    EXPECT_EQ(*MessageManager::Ask<Get_Battle_StageCustomValue1>(), 0);
}

TEST_F(FlowTest, ADuelLeftBeforeItsCoverLiftsNeverBegins) {
    Start();
    rival = std::make_shared<Data_User>();
    rival->Load(FixtureSave(Fixture::MidGame));
    Send<Call_Battle_EnterPvPCheck>({user, rival});
    // The general start event comes before the duel's own, and the exit is sent in between. Four
    // seconds without the second event show that the duel was called off.
    ASSERT_TRUE(Await(Event_Battle_Start));
    Send<Call_Battle_ExitStage>();
    EXPECT_FALSE(Await(Event_PvPBattle_Start, 4));
}

TEST_F(FlowTest, TheBannerAnnouncesTheBossUnlessTheStageEndsFirst) {
    Start();
    const auto& banner = Find<BattleBossWarning>().Banner();
    Send<Call_Battle_Boss>();
    Play(0.5);
    EXPECT_TRUE(banner.visible);
    EXPECT_EQ(banner.alpha, 1);
    EXPECT_NEAR(banner.textX, 0.5, 0.05);
    // 0.5 + 0.65 = 1.15 seconds after the call there is no boss yet, and 0.1 later there must be:
    // the spawn falls between 1.15 and 1.25 seconds.
    EXPECT_FALSE(Await(Call_Battle_StageBossSpawn, 0.65));
    EXPECT_TRUE(Await(Call_Battle_StageBossSpawn, 0.1));
    EXPECT_FALSE(banner.visible);

    for (const Mode next : {Mode::Dungeon, Mode::Grade}) {
        Start();
        Send<Call_Battle_Boss>();
        Enter(next);
        // Two seconds outlast the banner's delay, so a spawn left pending from the old stage would
        // show up here.
        Play(2);
        EXPECT_EQ(Sent(Call_Battle_StageBossSpawn), 0);
    }
}

TEST_P(ModeTest, NoOrderOfRequestsLeavesTheBattleStuck) {
    save = FixtureSave(Fixture::MidGame);
    Start();
    Autoplay(15);
    rival = std::make_shared<Data_User>();
    rival->Load(FixtureSave(Fixture::MidGame));
    const std::function<void()> requests[]{
        [] { Send<Call_Battle_EnterGradeStage>(Type_Grade::Iron); },
        [this] { Send<Call_Battle_EnterCheckDungeonStage>(user->Dungeons()[Random::Range(0, 4)]); },
        [] { Send<Call_Battle_EnterDragonNestCheck>(); },
        [] { Send<Call_Battle_EnterDarkArmoryCheck>(); },
        [] { Send<Call_Battle_EnterWorldBossCheck>(); },
        [] { Send<Call_Battle_EnterEventCheck>(); },
        [this] {
            Send<Call_Battle_EnterPvPCheck>({user, rival});
        },
        [] { Send<Call_Battle_StageMove>(Random::Range(0, 400)); },
        [] { Send<Call_Battle_ExitStage>(); },
        [] { Send<Event_Battle_TimeOver>(); },
        [] { Send<Call_BattleSkill_ChangeGroup>(); },
        [this] { Send<Call_Pet_CreatePet>(user->Pets()[Random::Range(0, 12)]); },
        [this] { Send<Call_PvPBattleSkill_OtherAction>(Skill(Random::Range(0, 16))); },
        [this] { Send<Call_BattleSkill_Action>(Skill(Random::Range(0, 16))); },
        [this] { Send<Call_BattleSkill_Action>(Skill(Random::Range(28, 32))); },
    };
    // An open popup can hold the battle, so each one is closed a second after it opens, as a
    // player would do.
    On<Call_Popup_Open>(
        [](const Msg_Popup& popup) { MessageManager::SendMessageDelay<Event_Popup_Closed>(popup.PopupName, 1); });
    for (const Type_Item ticket : {Type_Item::Ticket_Gold, Type_Item::Ticket_DungeonNest, Type_Item::Ticket_DarkArmory,
                                   Type_Item::Ticket_WorldBoss, Type_Item::Ticket_Event, Type_Item::Ticket_PvP}) {
        // There are 60 * 12 = 720 requests in all, fewer than the 1000 tickets of each kind.
        user->SetItem(ticket, 1000);
    }

    for (int round = 0; round < 60; ++round) {
        for (int i = 0; i < 12; ++i) {
            // The upper bound is the array's size, so this relies on Range excluding it for
            // integers.
            requests[Random::Range(0, static_cast<int>(std::size(requests)))]();
            // The first factor is 0, 1 or 2. With 0 the next request follows at once, within the
            // same frame; otherwise the pause is at most 1.4 seconds.
            Play(Random::Range(0, 3) * Random::Range(0.0f, 0.7f));
        }
        // Counts blows from either side, as some modes may show one kind and not the other.
        const auto blows = [this] { return Sent(Call_Audio_SFX_Hit) + Sent(Call_Battle_HeroDamageText); };
        // Six seconds let endings, loading and popups run their course. The eight after them must
        // bring at least one new blow, or the battle is stuck.
        Play(6);
        const int before = blows();
        Play(8);
        ASSERT_GT(blows(), before) << "round " << round << ", mode " << ToIndex(stage->StageType());
    }
}
