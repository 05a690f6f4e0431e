/*
 * Checks the requests that make the hero stronger: stats, level points, hero levels, grade
 * options, dice, costumes, artifacts, skills, pets and groups. Tests place a player just short of
 * a cap or a price, send the request, and compare the trace and the amounts held. The order of
 * refusals matters, since a request can break two rules at once and the expected toast shows which
 * is checked first. Tables are replaced through TableFixture where the result would otherwise hang
 * on the game's own rows.
 */
#include "player/PlayerTest.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Costume.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_GradeStat.h"
#include "rules/Data_Pet.h"
#include "rules/Data_Skill.h"
#include "rules/GameFormula.h"
#include "tables/AccountLevel.h"
#include "tables/Costume.h"
#include "tables/GuideQuest.h"
#include "tables/Skill.h"
#include "tables/TableFixture.h"

using enum MessageID;
using enum Type_Item;

namespace {

using GrowthRequestTest = PlayerTest;

TEST_F(GrowthRequestTest, StatsCostWhatTheRequestSaysAndStopAtTheirCap) {
    save->StatLevel[ToIndex(Type_Stat::CriticalRate)] = 995;
    Start();
    // The new player holds 1000 gold, so a price of 1001 is refused and 600 leaves 400. Ten levels
    // are asked for from 995, but the level stops at 1000 while the price is charged as sent.
    EXPECT_EQ(Refused<Call_Battle_LevelUpStat>({Type_Stat::CriticalRate, 10, 1001}), Lack(Gold));
    EXPECT_EQ(Send<Call_Battle_LevelUpStat>({Type_Stat::CriticalRate, 10, 600}), "Item Event_Battle_StatLevelUp Quest");
    EXPECT_EQ(user->AbilityData()->GetStatLevel(Type_Stat::CriticalRate), 1000);
    EXPECT_EQ(Held(Gold), 400);
    EXPECT_EQ(Refused<Call_Battle_LevelUpStat>({Type_Stat::CriticalRate, 1, 9999}), "Text_Toast_MaxLevel");

    Hold(AwakeningStone, 50);
    EXPECT_EQ(Send<Call_Battle_LevelUpAwakening>({Type_Stat::AddMoveSpeed, 60, 50}),
              "Item Event_Battle_AwakeningStatLevelUp");
    // The price of 0 rules out a shortage, so this refusal comes from the cap. The next one, on an
    // untouched stat, comes from the spent stones.
    EXPECT_EQ(Refused<Call_Battle_LevelUpAwakening>({Type_Stat::AddMoveSpeed, 1, 0}), "Text_Toast_MaxLevel");
    EXPECT_EQ(Refused<Call_Battle_LevelUpAwakening>({Type_Stat::AddHP, 1, 1}), Lack(AwakeningStone));
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(GrowthRequestTest, LevelPointsPayOnlyForTheLevelsGainedAndAResetReturnsThem) {
    save->Level = 40;
    save->LevelStatLevel[ToIndex(Type_Stat::Attack)] = 999;
    Start();
    Hold(LevelUpPoint, 10);
    // From 999 only one of the ten levels fits under 1000, so one point is paid and 9 remain.
    EXPECT_EQ(Send<Call_Battle_LevelUpLevelStat>({Type_Stat::Attack, 10}), "Item Event_Battle_LevelStatLevelUp");
    EXPECT_EQ(Held(LevelUpPoint), 9);
    // The points are compared with the levels asked for before the cap is looked at: 10 against 9
    // held reports a shortage, and only a request for 1 gets as far as the cap.
    EXPECT_EQ(Refused<Call_Battle_LevelUpLevelStat>({Type_Stat::Attack, 10}), Lack(LevelUpPoint));
    EXPECT_EQ(Refused<Call_Battle_LevelUpLevelStat>({Type_Stat::Attack, 1}), "Text_Toast_MaxLevel");

    EXPECT_EQ(Refused<Call_Battle_LevelStatReset>(), "Text_Toast_DiaLack");
    Hold(Diamond, 3000);
    // The diamonds, then the points that came back.
    EXPECT_EQ(Send<Call_Battle_LevelStatReset>(), "Item Item Event_Battle_LevelStatReset");
    // The points come back according to the hero's level, three for each: 3 * 40 = 120. They are
    // not the 1000 levels spent plus the 9 left.
    EXPECT_EQ(Held(LevelUpPoint), 120);
    EXPECT_EQ(Held(Diamond), 0);
    EXPECT_EQ(user->AbilityData()->GetLevelStatLevel(Type_Stat::Attack), 0);
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(GrowthRequestTest, TheHeroRisesOneLevelARequestUpToTheLastRow) {
    TableFixture<Table::Skill> skills;
    // Only skill 3 can unlock during this test, and it does so at level 50. The other rows are
    // moved out of reach so that they add no messages to the traces.
    for (const auto& row : Table::Skill::Entities()) skills[row.Index].unlock_level = row.Index == 3 ? 50 : 9999;
    TableFixture<Table::GuideQuest> quests;
    quests[0].check_id = ToIndex(Type_GuideQuestCheck::LevelUp);
    save->Level = 48;
    Start();
    // Even a refused level-up brings a LevelUp quest that lags behind up to the hero's level.
    user->SetGuideQuestCheckCount(0);
    // Send() is used rather than Refused() because the quest count in the record rises from 0 to
    // 48, even though the hero gains no level.
    EXPECT_EQ(Send<Call_Battle_CharacterLevelUp>(), "Quest Event_Battle_CharacterLevelUp");
    EXPECT_EQ(user->Level(), 48);
    EXPECT_EQ(user->GuideQuestCheckCount(), 48);

    // Each level announces the points it brings.
    Hold(Exp, GameFormula::GetExpFromLevel(50));
    EXPECT_EQ(Send<Call_Battle_CharacterLevelUp>(), "Item Quest Event_Battle_CharacterLevelUp");
    EXPECT_EQ(Send<Call_Battle_CharacterLevelUp>(),
              "Item Event_Skill_Unlock Text_Msg_OpenDicePower Quest Event_Battle_CharacterLevelUp");
    EXPECT_TRUE(user->Skills()[3]->IsNew());
    EXPECT_EQ(Held(LevelUpPoint), 6);
    EXPECT_EQ(user->ExpRate(), 0);

    Start(Fixture::Capped);
    // At the last row there is no further level to measure against, so the last requirement stays
    // on show and the bar is full.
    EXPECT_EQ(user->NextExp().ToString(), Table::AccountLevel::Entities().back().exp);
    EXPECT_EQ(user->ExpRate(), 1);
    EXPECT_EQ(Refused<Call_Battle_CharacterLevelUp>(), "Quest Event_Battle_CharacterLevelUp");
}

TEST_F(GrowthRequestTest, GradeOptionsArePaidByLinesAndCountOnceTheirPageIsApplied) {
    save->Grade = 2;
    Start();
    // Leaving a line out of the change makes it dearer: with two lines open, changing one costs
    // more than 499 dice, while changing both costs 100 and leaves 399.
    Hold(Dice, 499);
    EXPECT_EQ(Refused<Call_GradeOption_Change>({.Index = 1, .ChangeGrades = {2}}), Lack(Dice));
    // The list names grade 3 while the saved Grade is 2, so the whole request is refused without a
    // toast, including the two valid lines.
    EXPECT_EQ(Refused<Call_GradeOption_Change>({.Index = 1, .ChangeGrades = {1, 2, 3}}), "");

    // Taken before the change, to show that new options on page 1 leave the stats alone until that
    // page is selected.
    const Snapshot plain = Snapshot::OfStats(*user);
    device.random.ints = {0};
    EXPECT_EQ(Send<Call_GradeOption_Change>({.Index = 1, .ChangeGrades = {1, 2}}),
              "Item Event_GradeOption_ChangeComplete");
    EXPECT_EQ(Held(Dice), 399);
    Send<Event_User_UpdateGradeOptionValue>();
    EXPECT_EQ(plain.FirstDifference(Snapshot::OfStats(*user)), "");
    EXPECT_EQ(Send<Call_User_GradeOptionSelection>(1), "Event_GradeOption_ChangeIndex");
    EXPECT_NE(plain.FirstDifference(Snapshot::OfStats(*user)), "");

    Send<Call_User_GradeOptionLock>({.Index = 1, .GradeType = Type_Grade::Iron});
    EXPECT_TRUE(user->GetGradeOptionStat(1, Type_Grade::Iron)->IsLock());
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(GrowthRequestTest, AFullDiceGroupTakesNoDice) {
    // One short of a full group: a single further roll brings the count to 40.
    save->DicePowers[0].Count = 39;
    Start();
    EXPECT_EQ(Refused<Call_DicePower_StatUpdate>(0), Lack(Dice));
    Hold(Dice, 1'000'000);
    device.random.ints = {ToIndex(Type_DicePowerStat::AddHP)};
    EXPECT_EQ(Send<Call_DicePower_StatUpdate>(0), "Item Event_DicePower_StatUpdateValue Event_DicePower_StatUpdate");
    EXPECT_EQ(Held(Dice), 1'000'000 - 95'100);
    EXPECT_EQ(user->DicePowerData()->GetStat(0, Type_DicePowerStat::AddHP), 800'000);
    EXPECT_EQ(ReloadDifference(), "");
    // Plenty of dice are still held here, so the refusal comes from the full group and nothing is
    // charged.
    EXPECT_EQ(Refused<Call_DicePower_StatUpdate>(0), "Text_Toast_MaxLevel");

    EXPECT_EQ(Send<Call_DicePower_StatReset>(0), "Event_DicePower_StatUpdate");
    EXPECT_EQ(user->DicePowerData()->GetCount(0), 0);
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(GrowthRequestTest, ACostumeIsPaidInFullOrNotAtAll) {
    TableFixture<Table::Costume> costumes;
    // Two prices at once: 500 diamonds and 10 copies of equipment 3. A costume without
    // purchase_info cannot be bought at all.
    costumes[1].purchase_info = {{{1, 0, 500}, {5, 3, 10}}};
    costumes[2].purchase_info = std::nullopt;
    Start();
    // Nine copies are one too few while the diamonds suffice. Refused() would show a difference if
    // the diamonds were taken before the copies were checked.
    user->AddEquipment(3, 9);
    EXPECT_EQ(Refused<Call_Costume_Purchase>(user->Costumes()[1]), Lack(Equipment));
    EXPECT_EQ(Refused<Call_Costume_Purchase>(user->Costumes()[2]), "") << "not for sale";

    // Now 9 + 11 = 20 copies are held and 10 remain after the purchase. The two Item messages are
    // the two prices being paid.
    user->AddEquipment(3, 11);
    EXPECT_EQ(Send<Call_Costume_Purchase>(user->Costumes()[1]),
              "Item Item Text_Toast_PurchaseComplete Event_Costume_InfoUpdate Mission");
    EXPECT_EQ(Held(Diamond), 500);
    EXPECT_EQ(Held(Equipment, 3), 10);
    EXPECT_EQ(Refused<Call_Costume_Purchase>(user->Costumes()[1]), "") << "owned";
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(GrowthRequestTest, ACostumeReplacesTheOneOfItsType) {
    // Two heads and two bodies.
    save->CostumeOwns = {1, 2, 11, 12};
    save->CostumeEquips = {1, 11};
    Start();
    std::shared_ptr<Data_Costume> cleared;
    On<Event_Costume_Unequipped>([&](const auto& costume) { cleared = costume; });
    const auto& costumes = user->Costumes();

    // Replacing body 11 sends no Unequipped, whereas replacing a head below does.
    EXPECT_EQ(Send<Call_Costume_Equip>(costumes[12]), "Event_Costume_Equipped Event_Costume_InfoUpdate");
    EXPECT_EQ(Send<Call_Costume_Equip>(costumes[2]),
              "Event_Costume_Unequipped Event_Costume_Equipped Event_Costume_InfoUpdate");
    // The message carries the costume being put on, 2, and not the one it replaces, 1. This must
    // be checked before the next request, which sends Unequipped again.
    EXPECT_EQ(cleared, costumes[2]);
    EXPECT_EQ(user->ProfilePhotoString(), "2#12");
    // Equipping a costume that is already worn takes it off, and the head's part then drops out of
    // the photo string.
    EXPECT_EQ(Send<Call_Costume_Equip>(costumes[2]), "Event_Costume_Unequipped Event_Costume_InfoUpdate");
    EXPECT_EQ(user->ProfilePhotoString(), "12");
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(GrowthRequestTest, AnArtifactAttemptSpendsACopyUnlessItIsAtItsCap) {
    constexpr int Cooldown = ToIndex(Type_Artifact::SkillCoolTimeMinus);
    save->Artifacts = {{Cooldown, 99, 3}};
    Start();
    const auto artifact = user->Artifacts()[Cooldown];
    const float cooldown = user->Skills()[0]->GetCoolTime();
    // The first roll fails and the second succeeds, but both spend a copy: 3 - 1 - 1 = 1. The
    // success takes the artifact from 99 to its cap.
    device.random.ints = {999, 0};
    EXPECT_EQ(Send<Call_Artifact_LevelUp>(artifact), "Text_Toast_LevelUpFailed Event_Artifact_LevelUp");
    EXPECT_EQ(Send<Call_Artifact_LevelUp>(artifact), "Text_Toast_LevelUpSucceed Event_Artifact_LevelUp");
    EXPECT_LT(user->Skills()[0]->GetCoolTime(), cooldown);
    EXPECT_EQ(artifact->Amount(), 1);
    // One copy is left, so the cap alone explains this refusal. Artifact 0 is not in the save and
    // is refused silently.
    EXPECT_EQ(Refused<Call_Artifact_LevelUp>(artifact), "Text_Toast_MaxLevel");
    EXPECT_EQ(Refused<Call_Artifact_LevelUp>(user->Artifacts()[0]), "");
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(GrowthRequestTest, SkillsLevelOnCopiesAndThenPowerUpOnBooks) {
    // Level 49 is one below the cap for levelling on copies. Books are refused until level 50 is
    // reached, and from there only they lead on.
    save->Skills = {{0, 49, 22}};
    Start();
    const auto skill = user->Skills()[0];
    EXPECT_EQ(Refused<Call_Skill_SkillPowerUpgrade>(skill), "Text_Toast_MaxLevel");
    EXPECT_EQ(Send<Call_Skill_SkillUpgrade>(skill), "Event_Skill_SkillInfoUpdate");
    EXPECT_EQ(Refused<Call_Skill_SkillUpgrade>(skill), "Text_Toast_MaxLevel");
    EXPECT_EQ(Refused<Call_Skill_SkillPowerUpgrade>(skill), Lack(SkillBook));

    // Fewer than 18 of the 22 copies remain after the level-up. Copies turn into books one for
    // one, so 7 copies give 7 books.
    EXPECT_EQ(Refused<Call_Skill_ChangeBook>({skill, 18}), "");
    EXPECT_EQ(Send<Call_Skill_ChangeBook>({skill, 7}), "Item UIPopup_Reward Event_Skill_ChangeBook");
    EXPECT_EQ(Rewards(), "7:0:7");
    Hold(SkillBook, 10);
    EXPECT_EQ(Send<Call_Skill_SkillPowerUpgrade>(skill), "Item Event_Skill_SkillInfoUpdate");
    EXPECT_EQ(skill->Level(), 51);
    EXPECT_EQ(Held(SkillBook), 0);
    // Both books and copies are short by now, and the toast names the copies, so they are checked
    // first.
    EXPECT_EQ(Refused<Call_Skill_SkillPowerUpgrade>(skill), "Not enough Skills.");
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(GrowthRequestTest, PetsLevelOnMeatAndStarUpOnSoulsAndCopies) {
    // Level 199 is one below the level that the last star asks for, so the star is refused as long
    // as the level-up is outstanding.
    save->Pets = {{.ID = 0, .Level = 199, .Star = 4, .Amount = 34}};
    Start();
    const auto pet = user->Pets()[0];
    EXPECT_EQ(Refused<Call_Pet_LevelUp>(pet), Lack(Meat));
    EXPECT_EQ(Refused<Call_Pet_StarUp>(pet), "Text_Toast_MaxLevel");
    // The meat is in hand before pet 1 is tried, so that only its not being owned can refuse it.
    Hold(Meat, pet->FeeCost());
    EXPECT_EQ(Refused<Call_Pet_LevelUp>(user->Pets()[1]), "") << "not owned";
    EXPECT_EQ(Send<Call_Pet_LevelUp>(pet), "Item Event_Pet_LevelUp");
    EXPECT_EQ(Refused<Call_Pet_StarUp>(pet), Lack(PetSoul));

    Hold(PetSoul, 1000);
    EXPECT_EQ(Send<Call_Pet_StarUp>(pet), "Item Event_Pet_StarUp");
    EXPECT_EQ(Refused<Call_Pet_StarUp>(pet), "Text_Toast_MaxLevel");
    // The star took 30 of the 34 copies. Four are left, so changing 5 is refused and 4 goes
    // through, one soul for each copy.
    EXPECT_EQ(Refused<Call_Pet_ChangeSoul>({pet, 5}), "");
    EXPECT_EQ(Send<Call_Pet_ChangeSoul>({pet, 4}), "Item UIPopup_Reward Event_Pet_ChangeSoul");
    EXPECT_EQ(Held(PetSoul), 1000 - 25 + 4);
    EXPECT_EQ(ReloadDifference(), "");
}

TEST_F(GrowthRequestTest, GroupsTakeWhatFitsAndSwitchInACircle) {
    Start();
    // A new player has one active skill slot and three pet places in a group. Groups 2 and 3 can
    // be filled while group 1 is the current one.
    EXPECT_EQ(Send<Call_Skill_Equip>({2, user->Skills()[0], true}), "Event_Skill_Equipped");
    EXPECT_EQ(Refused<Call_Skill_Equip>({2, user->Skills()[1], true}),
              "Text_Toast_NoEmptySkillSlot Event_Skill_Equipped");
    // Removing a skill that is not in the group changes nothing, yet the event is still sent and
    // skill 0 keeps its slot.
    EXPECT_EQ(Refused<Call_Skill_Equip>({2, user->Skills()[1], false}), "Event_Skill_Equipped");
    EXPECT_EQ(user->GetSkills(2, Type_Skill::Active), RecordList<Data_Skill>{user->Skills()[0]});
    for (int id = 0; id < 3; ++id) EXPECT_EQ(Send<Call_Pet_SetPlace>({3, user->Pets()[id], true}), "Event_Pet_Placed");
    EXPECT_EQ(Refused<Call_Pet_SetPlace>({3, user->Pets()[3], true}), "Text_Toast_NoEmptyPetSlot Event_Pet_Placed");
    EXPECT_EQ(ReloadDifference(), "");

    std::vector<int> groups;
    On<Event_BattleSkill_ChangeGroup>([&](int group) { groups.push_back(group); });
    for (int press = 0; press < 3; ++press) Send<Call_BattleSkill_ChangeGroup>();
    // Play starts in group 1, so three presses visit 2 and 3 and come back to 1.
    EXPECT_EQ(groups, (std::vector{2, 3, 1}));
}

}  // namespace
