/*
 * Checks the rules that turn rows of the design tables into stages and monsters. The tests put
 * small tables in place, build a rules object over them and compare its names, strength, loot and
 * limits with literal values. The Stages fixture lays down a hundred equal stage rows and three
 * worlds anew for every test, and Monsters builds on it. Tests of other kinds of stage add their
 * own tables as locals, ahead of the object that reads them.
 */
#include "rules/Data_Artifact.h"
#include "rules/Data_Buff.h"
#include "rules/Data_Dungeon.h"
#include "rules/Data_Monster.h"
#include "rules/Data_StageModes.h"
#include "rules/RulesTest.h"
#include "tables/Artifact.h"
#include "tables/Database.h"
#include "tables/Equipment.h"
#include "tables/Monster.h"
#include "tables/Stage.h"
#include "tables/StageDarkArmory.h"
#include "tables/StageDragonNest.h"
#include "tables/StageDungeon.h"
#include "tables/StageEvent.h"
#include "tables/StageGrade.h"
#include "tables/StageWorldBoss.h"
#include "tables/World.h"

namespace {

std::string LootOf(const Data_Stage& stage) {
    // Only the item of each entry is described, as its first two numbers and its amount: the loot
    // {0, 0, 25, 10'000} reads "0/0x25", so a wrong fourth number would not show here.
    RecordList<Item> items;
    for (const auto& entry : stage.Loot()->Items()) items.push_back(entry.item);
    return Describe(items);
}

/// Attack, HP, hit and avoid.
std::string StrengthOf(const Data_Stage& stage) {
    return fmt::format("{} {} {} {}", stage.MonsterAttack().ToString(), stage.MonsterHP().ToString(),
                       stage.MonsterHit(), stage.MonsterAvoid());
}

class Stages : public RulesTest {
protected:
    TableFixture<Table::Stage> stages{std::vector<Table::Stage>(100, {.number = 3,
                                                                      .monster_ids = {4, 2},
                                                                      .loots = {{0, 0, 25, 10'000}},
                                                                      .boss_id = 6,
                                                                      .boss_time = 30'000,
                                                                      .monster_count = 8,
                                                                      .stat_attack = "100",
                                                                      .stat_hp = "5000",
                                                                      .stat_hit = 10,
                                                                      .stat_avoid = 11,
                                                                      .stat_attackspeed = 1.5f})};
    // Worlds refer to stages by index. Stage 12 is in the second and the third world, stages 0, 8,
    // 9 and 99 are in one each, and the other indexes are in none, which the test of bad data
    // relies on.
    TableFixture<Table::World> worlds{
        {{.stages = {0, 8}}, {.stages = {9, 12, 99}, .name_key = 1, .ground_resource = "Dunes"}, {.stages = {12}}}};
    FakePlayer player;
};

TEST_F(Stages, ANormalStageBelongsToTheFirstWorldThatListsIt) {
    SetTexts({{.key = 1, .ko = "Desert"}});
    const Data_Stage stage(12);
    // The 3 is the row's `number` and the 13 is the stage's index plus one. The name and the
    // ground come from the second world, although the third lists stage 12 too.
    EXPECT_EQ(stage.StageName(), "< Desert 2-3 (13) >");
    EXPECT_EQ(stage.GroundResourceName(), "Dunes");
    EXPECT_EQ(stage.StageMonsterIDs(), (std::vector{4, 2}));
    EXPECT_EQ(StrengthOf(stage), "100 5000 10 11");
    EXPECT_EQ(LootOf(stage), "0/0x25");
    EXPECT_FLOAT_EQ(stage.BossAttackLimitSecond(), 30);
    // The counts fit one kill for every five stages counted from one, and at least one: index 8
    // gives 9 / 5 = 1, index 9 gives 10 / 5 = 2 and index 99 gives 100 / 5 = 20.
    const std::pair<int, int> kills[] = {{0, 1}, {8, 1}, {9, 2}, {99, 20}};
    for (const auto& [id, count] : kills) EXPECT_EQ(Data_Stage(id).NextKillCount(), count);
}

TEST_F(Stages, BadDesignDataIsReported) {
    // Row 0 is listed by a world, so only its HP text can make it fail. Stage 1 has a good row but
    // no world, and 100 is one past the last row; each mistake has its own kind of exception.
    stages[0].stat_hp = "5e3";
    EXPECT_THROW(Data_Stage{0}, std::invalid_argument);
    EXPECT_THROW(Data_Stage{1}, Table::Error);
    EXPECT_THROW(Data_Stage{100}, std::out_of_range);
    EXPECT_THROW(Data_StageGrade{Type_Grade::None}, Table::Error);
    EXPECT_THROW(Data_StageDungeon(std::make_shared<Data_Dungeon>(Type_Dungeon::Gold, 1, 99, 0), player), Table::Error);
}

TEST_F(Stages, AGradeTrialNamesItsGradeAndReward) {
    SetTexts({{.key = 701, .ko = "Bronze"}, {.key = 3000, .ko = "Trial"}});
    TableFixture<Table::StageGrade> rows({{.grade = 1},
                                          {.grade = 2,
                                           .boss_id = 5,
                                           .resource_index = 2,
                                           .play_limit_second = 20'000,
                                           .reward = {1, 0, 300},
                                           .stat_attack = "7",
                                           .stat_hp = "90000000000000000000"}});
    const Data_StageGrade stage(Type_Grade::Bronze);
    EXPECT_EQ(stage.StageName(), "< [Bronze] Trial >");
    // The HP is beyond what 64 bits hold, so it has to stay a big number all the way from the
    // table's text. The row gives no hit or avoid, which therefore read 0.
    EXPECT_EQ(StrengthOf(stage), "7 90000000000000000000 0 0");
    EXPECT_EQ(Describe({stage.Reward}), "1/0x300");
    EXPECT_EQ(stage.BossResourceIndex(), 2);
    EXPECT_FLOAT_EQ(stage.PlayLimitSecond(), 20);
}

TEST_F(Stages, EachDungeonHasItsTicketResourceAndArtifact) {
    SetTexts({{.key = 132, .ko = "G"}, {.key = 133, .ko = "U"}, {.key = 134, .ko = "D"}, {.key = 279, .ko = "M"}});
    TableFixture<Table::Artifact> artifacts{std::vector<Table::Artifact>(10, {.upgrade_value = 50})};
    TableFixture<Table::StageDungeon> rows{std::vector<Table::StageDungeon>(
        4,
        {.level = 2, .reward_amount = 1'000'000'000, .play_limit_second = 45'000, .stat_attack = "1", .stat_hp = "1"})};
    for (int id : {5, 6, 8}) player.artifacts.push_back(std::make_shared<Data_Artifact>(id, id, 0));
    // Each line holds the ticket's index, the name, the loot and the time limit. The loot is three
    // times the row's amount, which no longer fits a signed 32-bit number. The limits of 56 and 58
    // fit 45 seconds raised by 50 thousandths for each of the 5 or 6 given to the artifact, then
    // cut to whole seconds: 45 * 1.25 = 56.25 and 45 * 1.3 = 58.5.
    const char* expected[] = {"8 < G > 0/0x3000000000 56", "11 < U > 6/0x3000000000 58", "10 < D > 15/0x3000000000 45",
                              "34 < M > 31/0x3000000000 45"};
    for (int type = 0; type < 4; ++type) {
        // The four rows start out equal, so each gets its type just before the stage that looks it
        // up is built.
        rows[type].type = type;
        const auto dungeon = std::make_shared<Data_Dungeon>(static_cast<Type_Dungeon>(type), 1, 1, 0);
        dungeon->SetLevel(2);
        const Data_StageDungeon stage(dungeon, player);
        EXPECT_EQ(fmt::format("{} {} {} {:.4g}", ToIndex(dungeon->NeedItem), stage.StageName(), LootOf(stage),
                              stage.PlayLimitSecond()),
                  expected[type]);
    }
}

TEST_F(Stages, OnlyAGreaterAmountBeatsADungeonsBest) {
    Data_Dungeon dungeon(Type_Dungeon::Gold, 7, 7, 100);
    // The amount alone decides: a higher level with an equal amount changes nothing, while a
    // greater amount replaces the best level even with a lower one.
    EXPECT_FALSE(dungeon.ClearInfo(9, 100));
    EXPECT_EQ(dungeon.BestLevel(), 7);
    EXPECT_TRUE(dungeon.ClearInfo(3, 101));
    EXPECT_EQ(dungeon.BestLevel(), 3);
    EXPECT_EQ(dungeon.BestValue(), 101);
}

TEST_F(Stages, TheDragonOffersUnlockedLootInReverse) {
    TableFixture<Table::Equipment> equipment({{.type = 0}, {.type = 2}});
    TableFixture<Table::StageDarkArmory> armory({{.lock_stage_index = 50}});
    TableFixture<Table::StageDragonNest> nest(
        {{.loots = {{5, 0, 1}, {26, 0, 1}, {27, 0, 1}, {31, 0, 1}, {32, 0, 1}, {34, 0, 1}, {5, 1, 1}}}});
    // Pairs of the last cleared stage and the number of loots offered, taken on both sides of each
    // step. The step at 50 is the armory row's lock_stage_index; 139 adds three more entries and
    // 159 the last.
    const std::pair<int, size_t> entries[] = {{49, 1}, {50, 3}, {138, 3}, {139, 6}, {158, 6}, {159, 7}};
    for (const auto& [lastClear, count] : entries) {
        player.lastClear = lastClear;
        EXPECT_EQ(Data_StageDragonNest(player).Loot()->Items().size(), count) << lastClear;
    }
    // The loop left lastClear at 159, so all seven entries are unlocked here and the order of the
    // whole list can be compared.
    EXPECT_EQ(LootOf(Data_StageDragonNest(player)), "5/1x1 34/0x1 32/0x1 31/0x1 27/0x1 26/0x1 5/0x1");
}

TEST_F(Stages, OnlyTheWorldBossHasRealHPAndMinions) {
    TableFixture<Table::StageDarkArmory> armory({{.loot = {27, 0, 3}, .boss = 8, .stat_attack = 40}});
    TableFixture<Table::StageWorldBoss> world(
        {{.loot = {29, 0, 2}, .boss = 9, .monster = 4, .monster_summon_count = 6, .stat_attack = 50, .stat_hp = 700}});
    const Data_StageDarkArmory golem;
    // The armory row gives no HP, yet the stage reports 1 instead of 0.
    EXPECT_EQ(StrengthOf(golem) + " " + LootOf(golem), "40 1 0 0 27/0x3");
    const Data_StageWorldBoss worm;
    EXPECT_EQ(StrengthOf(worm) + " " + LootOf(worm), "50 700 0 0 29/0x2");
    // The 1000 kills come from no field of the row, unlike the other three numbers.
    EXPECT_EQ((std::vector{worm.BossMonsterID(), worm.StageMonsterIDs().at(0), worm.MonsterSummonCount(),
                           worm.NextKillCount()}),
              (std::vector{9, 4, 6, 1000}));
}

TEST_F(Stages, TheEventGrowsWithTheKills) {
    TableFixture<Table::StageEvent> rows({{.loot = {39, 0, 5},
                                           .monster_id = {7, 8, 9},
                                           .levelup_count = 25,
                                           .stat_attack = "1",
                                           .stat_hp = "1",
                                           .stat_hit = 3,
                                           .stat_avoid = 4}});
    Data_StageEvent stage;
    EXPECT_EQ(stage.EventMonsterID(), 7);
    // Taken before the kills are counted, to show at the end that a copy keeps its amounts while
    // the stage's own loot grows.
    const auto openingLoot = stage.Loot()->Copy();
    // Then the loot, its random-value rate and the monster.
    const std::pair<int, const char*> cases[] = {
        {9, "1 1 3 4 39/0x5 20 7"},       {10, "1 1 3 4 39/0x5 20 8"},
        {24, "1 1 3 4 39/0x5 20 9"},      {25, "7 13 13 14 39/0x25 20 9"},
        {50, "13 37 23 24 39/0x45 40 9"}, {300, "12289 2125765 123 124 39/0x245 200 9"}};
    // SetKillCount takes the total, not an addition. Every 25 kills make a level, and from level 1
    // on the attack fits 3 * 2^level + 1 and the HP 4 * 3^level + 1: 300 kills are level 12, so
    // 12289 and 2125765. Hit and avoid gain 10 a level and the loot 20. The rate stays within 20
    // and 200, and the monster changes every ten kills until the last one, which then stays.
    for (const auto& [kills, expected] : cases) {
        stage.SetKillCount(kills);
        EXPECT_EQ(fmt::format("{} {} {} {}", StrengthOf(stage), LootOf(stage),
                              stage.Loot()->Items()[0].item->RandomValueRate(), stage.EventMonsterID()),
                  expected);
    }
    EXPECT_EQ(Describe(openingLoot->GetItems()), "39/0x5");

    // A count of zero means that the event never levels up; it must not be used as a divisor. Even
    // 500 kills leave the row's own strength.
    rows[0].levelup_count = 0;
    Data_StageEvent flat;
    flat.SetKillCount(500);
    EXPECT_EQ(StrengthOf(flat), "1 1 3 4");
}

class Monsters : public Stages {
protected:
    Data_Monster Make(bool boss, bool normalStage, int color = 1) {
        return {row, std::make_shared<Data_Stage>(0), boss, normalStage, color};
    }

    const Table::Monster row{.attack_range = 2,
                             .attack_boss_range = 6,
                             .resource_name = "Slime",
                             .resource_color_name = {"Red", "Blue", "Pink"},
                             .move_speed = 5};
};

TEST_F(Monsters, OnlyANormalStagesBossIsStronger) {
    Data_Monster boss = Make(true, true);
    // All four values are twenty times those of the stage row, while the attack speed of 1.5 is
    // only doubled.
    EXPECT_EQ((std::vector<BigInt>{boss.Attack(), boss.CurrentHP, boss.Hit(), boss.Avoid()}),
              (std::vector<BigInt>{2000, 100'000, 200, 220}));
    EXPECT_EQ(boss.AttackSpeed(), 3);
    // The rate is in thousandths: 150 takes 15% off 100'000.
    boss.SetBossMinusHPRate(150);
    EXPECT_EQ(boss.CurrentHP, 85'000);

    // The strength needs both a boss and a normal stage, but the longer range needs only a boss.
    EXPECT_EQ(Make(true, false).MaxHP(), 5000);
    EXPECT_EQ(Make(true, false).AttackRange(), 6);
    EXPECT_EQ(Make(false, true).MaxHP(), 5000);
    EXPECT_EQ(Make(false, true).AttackRange(), 2);
}

TEST_F(Monsters, AColourBelowOneIsDrawn) {
    // Colours count from zero, so 1 is "Blue" and needs no draw. A 0 does not mean "Red" but asks
    // for a draw, and the queued 2 picks "Pink".
    EXPECT_EQ(WithDraws({}, [&] { return Make(true, false, 1).ResourceName(); }), "Slime-Blue");
    EXPECT_EQ(WithDraws({2}, [&] { return Make(true, false, 0).ResourceName(); }), "Slime-Pink");
}

TEST_F(Monsters, OneDebuffAStatAndNoneLeavesATrace) {
    Data_Monster monster = Make(false, true);
    // Far below the maximum of 5000, so that a debuff which refilled the HP when it is added or
    // runs out would be noticed.
    monster.CurrentHP = 1;
    monster.AddDeBuff(std::make_shared<Data_Buff>(Type_Stat::AddMoveSpeed, 300, 2));
    // Ignored, because a debuff of this stat is already running: the speed below is 5 * 0.7 = 3.5,
    // not 0.5, and it is back to 5 after two seconds, not nine.
    monster.AddDeBuff(std::make_shared<Data_Buff>(Type_Stat::AddMoveSpeed, 900, 9));
    monster.AddDeBuff(std::make_shared<Data_Buff>(Type_Stat::AddAttack, 255, 1));
    monster.AddDeBuff(std::make_shared<Data_Buff>(Type_Stat::AddAttackSpeed, 1000, 1));
    // 255 thousandths off 100 leave 74.5, which is seen as 75. For the attack speed the debuff
    // works upwards, from 1.5 to 3.
    EXPECT_EQ(monster.Attack(), 75);
    EXPECT_FLOAT_EQ(monster.AttackSpeed(), 3);
    monster.UpdateBuff(1);
    EXPECT_EQ(monster.Attack(), 100);
    EXPECT_FLOAT_EQ(monster.MoveSpeed(), 3.5f);
    monster.UpdateBuff(1);
    EXPECT_EQ(monster.MoveSpeed(), 5);
    EXPECT_EQ(monster.CurrentHP, 1);
}

}  // namespace
