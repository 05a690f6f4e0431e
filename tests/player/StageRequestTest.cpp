/*
 * Sends stage results, moves and entry requests to a started player and compares the messages that
 * follow, in order, with an expected string. Table rows and save fields are set before Start(),
 * and the player, the held items and the last posted score are read afterwards for the lasting
 * effect. Send carries a request out, while Refused is for one that is turned down, where an empty
 * string means a silent refusal. State that must outlive the session is checked with
 * ReloadDifference() or a second Start().
 */
#include <algorithm>

#include "player/PlayerTest.h"
#include "rules/Data_Dungeon.h"
#include "rules/Data_Pet.h"
#include "rules/Data_Rank.h"
#include "rules/Data_Skill.h"
#include "rules/Data_StageModes.h"
#include "tables/Stage.h"
#include "tables/StageDarkArmory.h"
#include "tables/StageDragonNest.h"
#include "tables/TableFixture.h"

using enum MessageID;
using enum Type_Item;

namespace {

// Joined by plain concatenation: the prefix below ends in a space and the closing parts do not, so
// a missing or doubled space makes a trace fail.
const std::string Settled = "Call_Battle_NextStage Event_Battle_StageCleared Call_Playfab_Save";
const std::string FirstClear = "Mission Quest Call_PlayFab_LeaderboardSubmit ";
const std::string StageEnds = "Event_Battle_StageOver Event_Battle_StageOverEnd";

class StageRequestTest : public PlayerTest {
protected:
    std::string Clear(int stage) {
        user->SetStage(stage);
        return Send<Event_Battle_StageClear>(std::make_shared<Data_Stage>(stage));
    }
};

TEST_F(StageRequestTest, OnlyAFirstClearCountsAndAnnouncesWhatItOpens) {
    TableFixture<Table::StageDragonNest> nest;
    TableFixture<Table::StageDarkArmory> armory;
    nest[0].lock_stage_index = armory[0].lock_stage_index = 7;
    Start();

    EXPECT_EQ(Clear(7), FirstClear + "Text_Msg_OpenADDragonNest " + Settled);
    EXPECT_EQ(score.BoardName, "Stage");
    // The posted score is the index plus one: stage 7 gives 8.
    EXPECT_EQ(score.Value, 8);
    // Clear() puts the player back on 7 first, so this is a real replay: no mission, quest or
    // score follows, and play still moves on to 8.
    EXPECT_EQ(Clear(7), Settled);
    EXPECT_EQ(user->LastPlayedStageIndex(), 8);

    EXPECT_EQ(Clear(109), FirstClear + "Event_GameReview UIPopup_Review " + Settled);
    EXPECT_EQ(Clear(139), FirstClear + "Text_Msg_OpenPet " + Settled) << "a review is asked for once";
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(StageRequestTest, ThePlayedStageStaysInsideTheTable) {
    Start();
    const int last = Table::Stage::CountEntities() - 1;
    Clear(last);
    EXPECT_EQ(user->LastPlayedStageIndex(), last);
    // A target past the table is cut to the last index instead of being refused.
    EXPECT_EQ(Send<Call_Battle_StageMove>(last + 50), StageEnds + " Call_Battle_NextStage");
    EXPECT_EQ(user->LastPlayedStageIndex(), last);

    Send<Call_Battle_StageMove>(1);
    // Surviving repeats stage 1, dying steps back to 0, and dying again stays at 0 because there
    // is no stage below it.
    for (const auto& [died, stage] : {std::pair{false, 1}, {true, 0}, {true, 0}}) {
        Send<Call_Battle_StageRetry>(died);
        EXPECT_EQ(user->LastPlayedStageIndex(), stage);
    }
    Send<Event_Battle_StageOver>();
    EXPECT_EQ(Refused<Call_Battle_StageMove>(3), "");
}

TEST_F(StageRequestTest, ATrialRaisesTheGradeAndShowsItsRewardAfterTheDialog) {
    Start();
    const auto trial = std::make_shared<Data_StageGrade>(Type_Grade::Iron);
    const BigInt before = Held(trial->Reward->Type());
    const std::string trace = Send<Event_Battle_StageClear>(trial);
    EXPECT_EQ(trace,
              "Item Quest Call_Battle_NextStage " + dialog.Content + " Event_Battle_StageCleared Call_Playfab_Save");
    EXPECT_EQ(user->Grade(), Type_Grade::Iron);
    EXPECT_EQ(Held(trial->Reward->Type()), before + trial->Reward->Value());
    EXPECT_EQ(ReloadDifference(), "");

    dialog.Callback(true);
    // Answering the dialog shows nothing by itself; the reward window waits for the next step.
    EXPECT_EQ(Trace(), "");
    Step();
    EXPECT_EQ(Trace(), "UIPopup_Reward");
}

TEST_F(StageRequestTest, ModeResultsAreRecordedButNotCreditedAgain) {
    Start();
    BigInt gathered = 700;
    // Captured by reference, so the later change to 300 reaches this answer without a new handler.
    On<Get_Battle_StageCustomValue1>([&](const auto& answer) { answer(gathered); });
    On<Get_Battle_StageCustomValue2>([](const auto& answer) { answer(55); });
    const auto clearDungeon = [&](int type) {
        return Send<Event_Battle_StageClear>(std::make_shared<Data_StageDungeon>(user->Dungeons()[type], *user));
    };

    EXPECT_EQ(clearDungeon(0), "Get_Battle_StageCustomValue1 Quest UIPopup_Reward " + Settled);
    EXPECT_EQ(Rewards(), "0:0:700");
    // The window shows 700, but the balance stays at 1000: the result is shown and recorded
    // without being paid here.
    EXPECT_EQ(Held(Gold), 1000);
    EXPECT_EQ(clearDungeon(3), "Get_Battle_StageCustomValue1 UIPopup_Reward " + Settled);
    Send<Event_Battle_StageClear>(std::make_shared<Data_StageDarkArmory>());

    // A worse run: 300 must not replace the best of 700, while the level set next must still be
    // kept.
    gathered = 300;
    user->Dungeons()[0]->SetLevel(2);
    clearDungeon(0);
    Send<Event_Battle_StageClear>(std::make_shared<Data_StageDarkArmory>());
    Send<Event_Battle_StageClear>(std::make_shared<Data_StageEvent>());
    EXPECT_EQ(score.BoardName, "Event");
    EXPECT_EQ(Rewards(), "39:0:300");
    Send<Event_Battle_StageClear>(std::make_shared<Data_StageWorldBoss>());
    EXPECT_EQ(score.BoardName, "WorldBoss");

    // Starting again reads back what was saved, so the values below come from the save and not
    // from the session before.
    Start();
    EXPECT_EQ(user->Dungeons()[0]->BestValue(), 700);
    EXPECT_EQ(user->Dungeons()[0]->CurrentLevel(), 2);
    EXPECT_EQ(user->DarkArmoryBestValue(), 700);
}

TEST_F(StageRequestTest, AnEntryTakesOneTicketAndOnlyWhenTheStageMayChange) {
    Start();
    const auto dice = user->Dungeons()[ToIndex(Type_Dungeon::Dice)];
    stageFlow.mayChange = false;
    EXPECT_EQ(Refused<Call_Battle_EnterDragonNestCheck>(), "");
    EXPECT_EQ(Refused<Call_Battle_EnterCheckDungeonStage>(dice), "");
    EXPECT_EQ(Refused<Call_Battle_EnterPvPCheck>(), "");

    stageFlow.mayChange = true;
    const std::array tickets{Ticket_DungeonNest, Ticket_DarkArmory, Ticket_WorldBoss,
                             Ticket_Event,       Ticket_Dice,       Ticket_PvP};
    // With exactly one of each, a count of 0 at the end proves that an entry took one and no more.
    for (const auto ticket : tickets) Hold(ticket, 1);
    EXPECT_EQ(Send<Call_Battle_EnterDragonNestCheck>(), StageEnds + " Item Call_Battle_EnterDragonNest");
    EXPECT_EQ(Send<Call_Battle_EnterDarkArmoryCheck>(), StageEnds + " Item Call_Battle_EnterDarkArmory");
    EXPECT_EQ(Send<Call_Battle_EnterWorldBossCheck>(), StageEnds + " Item Call_Battle_EnterWorldBoss");
    EXPECT_EQ(Send<Call_Battle_EnterEventCheck>(), StageEnds + " Item Call_Battle_EnterEvent");
    // Dungeons and PvP take the ticket before the running stage ends; the four entries above end
    // the stage first.
    EXPECT_EQ(Send<Call_Battle_EnterCheckDungeonStage>(dice), "Item " + StageEnds + " Call_Battle_EnterDungeonStage");
    EXPECT_EQ(Send<Call_Battle_EnterPvPCheck>(),
              "Item " + StageEnds + " Call_PlayFab_UpdatePvPData Call_Battle_EnterPvP");
    for (const auto ticket : tickets) EXPECT_EQ(Held(ticket), 0);

    EXPECT_EQ(Refused<Call_Battle_EnterEventCheck>(), "Text_Toast_TicketLack");
    stageFlow.mayChange = false;
    // Neither condition holds now, and the lack is what gets reported: PvP looks at the ticket
    // before it asks whether the stage may change.
    EXPECT_EQ(Refused<Call_Battle_EnterPvPCheck>(), Lack(Ticket_PvP));
}

TEST_F(StageRequestTest, ASweepPaysTheBestResultForEachTicket) {
    // Set before Start(), which reads them; the best results are stored as text.
    save->Dungeons[0] = "1000";
    save->DarkArmoryBestValue = "7";
    Start();
    // The player starts with two of these tickets, so three is one too many, and the sweep of two
    // below leaves 0.
    EXPECT_EQ(Refused<Call_Battle_FastEnterDungeonStage>({Type_Dungeon::Gold, Ticket_Gold, 3}),
              "Text_Toast_TicketLack");
    EXPECT_EQ(Refused<Call_Battle_FastEnterDungeonStage>({Type_Dungeon::DragonNest, Ticket_DungeonNest, 1}), "");

    EXPECT_EQ(Send<Call_Battle_FastEnterDungeonStage>({Type_Dungeon::Gold, Ticket_Gold, 2}),
              "Item Item UIPopup_Reward Quest Event_Battle_FastEnterDungeonStage");
    // 1000 from the start plus 2 x 1000 for the two tickets.
    EXPECT_EQ(Held(Gold), 3000);
    EXPECT_EQ(Held(Ticket_Gold), 0);
    EXPECT_EQ(Send<Call_Battle_FastEnterDungeonStage>({Type_Dungeon::DarkAmory, Ticket_DarkArmory, 2}),
              "Item Item UIPopup_Reward Event_Battle_EnterDarkArmoryFastCheck Event_Battle_FastEnterDungeonStage");
    EXPECT_EQ(Held(Anvil), 14);
}

TEST_F(StageRequestTest, PvPPaysPointsEitherWayAndItsGroupHoldsEachOnce) {
    Start();
    // The first fight ends before the board has told the player's score.
    EXPECT_EQ(Send<Event_PvPBattle_Result>({.MyBattleResultWin = false}), "Item Call_PlayFab_MyRank Call_Playfab_Save");
    Send<Event_PlayFab_MyRank>(
        {.BoardName = "PvP_Beta", .Ranks = {std::make_shared<Data_Rank>("", 1, "", 250, true, "")}});
    // The score had to wait for the board's answer: 250 told plus 30 for the defeat. The win below
    // adds 100 to the 280 now known and asks no second time.
    EXPECT_EQ(score.Value, 280);
    EXPECT_EQ(Send<Event_PvPBattle_Result>({.MyBattleResultWin = true}),
              "Item Call_PlayFab_LeaderboardSubmit Call_Playfab_Save");
    EXPECT_EQ(score.BoardName, "PvP_Beta");
    EXPECT_EQ(score.Value, 380);
    EXPECT_EQ(Held(PvPToken), 2000);

    const std::string updated = "Event_PvPReadyUI_BattleItemUpdate";
    const auto skill = user->Skills()[0];
    EXPECT_EQ(Send<Call_PvPReadyUI_EquipBattleItem>({Type_PvPSlot::ActiveSkill, 2, skill}), updated);
    EXPECT_EQ(Refused<Call_PvPReadyUI_EquipBattleItem>({Type_PvPSlot::ActiveSkill, 3, skill}),
              "Text_Toast_AlreadyEquip " + updated);
    // A passive skill never sits in an active slot, and an empty offer fills nothing; the window still redraws.
    const auto passive = *std::ranges::find(user->Skills(), Type_Skill::Passive, &Data_Skill::Type);
    EXPECT_EQ(Refused<Call_PvPReadyUI_EquipBattleItem>({Type_PvPSlot::ActiveSkill, 3, passive}), updated);
    EXPECT_EQ(Refused<Call_PvPReadyUI_EquipBattleItem>({Type_PvPSlot::PassiveSkill, 7}), updated);
    EXPECT_EQ(Refused<Call_PvPReadyUI_EquipBattleItem>({Type_PvPSlot::Pet, 1}), updated);
    Send<Call_PvPReadyUI_EquipBattleItem>({Type_PvPSlot::Pet, 2, nullptr, user->Pets()[4]});
    EXPECT_EQ(user->GetSkill(4, 2), skill);
    EXPECT_EQ(Send<Call_PvPReadyUI_UnequipBattleItem>({Type_PvPSlot::ActiveSkill, 2}), updated);
    EXPECT_EQ(user->GetSkill(4, 2), nullptr);
    // Slots are numbered per kind: emptying active slot 2 leaves the pet in pet slot 2.
    EXPECT_EQ(user->GetPet(4, 2), user->Pets()[4]);
    EXPECT_EQ(ReloadDifference(), "");
}

}  // namespace
