/*
 * Checks how monsters appear, choose distances, take damage and leave loot, for common monsters as
 * well as bosses. Most tests park the hero at the origin without attacking, so that kills and hits
 * come from the test itself. They then move time forward and compare the monster list, positions
 * and message counts. Changes to the training stage are made before Start, and the list is read
 * afresh after a kill because it shrinks.
 */
#include <set>

#include "battle/BattleTest.h"
#include "battle/monster/BattleMonstersController.h"
#include "engine/Numbers.h"
#include "rules/Data_Artifact.h"
#include "rules/Item.h"
#include "tables/Monster.h"
#include "tables/StageDarkArmory.h"

class MonsterTest : public BattleTest {
protected:
    // Start comes first, since the hero has to exist before he can be set to Ready and moved.
    // Ready stops his own attacks, which would otherwise disturb the counts and HP that the tests
    // compare.
    void StartWithIdleHero() {
        Start();
        Hero().ChangeStateSkill(Type_AttackerState::Ready);
        Hero().Object().SetPosition({});
    }
};

TEST_F(MonsterTest, AWaveCyclesItsKindsAndHalfOfItIsRefilledOnceHalfHasDied) {
    StartWithIdleHero();
    std::string kinds;
    // Skips the eight characters of "Monster_" and takes the first letter of the kind. Three kinds
    // over five monsters give S, B, M and then S, B again.
    for (const auto& monster : Monsters()) kinds += monster->MonsterData()->ResourceName().substr(8, 1);
    EXPECT_EQ(kinds, "SBMSB");

    // Two deaths out of five are less than half, so three monsters remain even after three
    // seconds.
    for (int i = 0; i < 2; ++i) Kill(*Monsters()[0]);
    Play(3);
    EXPECT_EQ(Monsters().size(), 3u);
    // The first of these is the third death and starts the refill. It takes more than 1.9 seconds
    // to arrive and brings 3, half of 5 rounded up.
    for (int i = 0; i < 3; ++i) Kill(*Monsters()[0]);
    Play(1.9);
    EXPECT_EQ(Monsters().size(), 0u);
    Play(3);
    EXPECT_EQ(Monsters().size(), 3u);

    // The two deaths during the wait counted.
    Kill(*Monsters()[0]);
    // Together with the two counted deaths this kill makes three, so a refill is due: 2 left plus
    // 3 new ones give 5.
    Play(2.1);
    EXPECT_EQ(Monsters().size(), 5u);
}

TEST_F(MonsterTest, MonstersAppearOnTheEdgeAwayFromTheHero) {
    StartWithIdleHero();
    Hero().Object().SetPosition({10, 0, -10});
    for (int i = 0; i < 200; ++i) {
        const Vec3 point = Find<BattleMonstersController>().GetSpawnPoint(false, false);
        // The larger of the two coordinates must be about 10, which describes the edge of a
        // square. The next check rules out the hero's corner: (10, 0, -5) lies on the edge but
        // fails, while (10, 0, 5) passes.
        EXPECT_NEAR(std::max(std::abs(point.x), std::abs(point.z)), 10, 1);
        EXPECT_TRUE(point.x <= 3 || point.z >= -3);
    }
}

TEST_F(MonsterTest, TheBossCallClearsTheFieldWithoutKillsAndTheBossLeavesNoLoot) {
    StartWithIdleHero();
    auto& waves = Find<BattleMonstersController>();
    // Leaves a wave in the making when the boss is called. It has to vanish with the rest, and the
    // second boss call must not add another boss.
    waves.NextCreateMonster();
    BattleMonster& boss = CallBoss();
    Send<Call_Battle_Boss>();
    EXPECT_EQ(Drawn("Monster_").size(), 1u);
    EXPECT_EQ(Sent(Event_Battle_MonsterDead), 0);
    EXPECT_EQ(Sent(Event_Battle_StageBossReady), 1);
    EXPECT_EQ(Hero().Object().Position(), (Vec3{0, 0, -12}));

    const auto& artifact = user->Artifacts()[ToIndex(Type_Artifact::BossHPMinus)];
    // Without a level in this artifact the comparison below would have nothing to show. The
    // monster data built there serves as the unreduced reference.
    ASSERT_GT(artifact->Level(), 0);
    EXPECT_LT(boss.MaxHP(), Data_Monster(Table::Monster::GetEntity(0), stage, true, true, -1).MaxHP());

    boss.SetDamage(boss.CurrentHP(), 0, false, 0);
    EXPECT_TRUE(boss.IsDead());
    EXPECT_FALSE(Await(Event_Battle_LootItemGet, 2.4));
}

TEST_F(MonsterTest, AMonsterStillLoadingAtAResetStaysOutOfTheNextStage) {
    StartWithIdleHero();
    Find<BattleMonstersController>().NextCreateMonster();
    // The reset arrives before the monster just asked for is ready. If it still joined, the new
    // stage would hold more than MonsterCount.
    Send<Event_Battle_Reset>(stage);
    Send<Event_Battle_Ready>(stage);
    Play(0.3);
    EXPECT_EQ(std::ssize(Monsters()), stage->MonsterCount());
}

TEST_F(MonsterTest, ABossIsNeverPushedAndItsCriticalsStunWithoutPushing) {
    stages[TrainingStage].stat_hit = 1'000'000;
    StartWithIdleHero();
    BattleMonster& common = Isolate({0, 0, 11});
    common.Object().LookAt({});
    common.SetBackward();
    Play(0.2);
    // The push leads away from the origin it faces and ends at 12, as far out as a hero's push
    // ends on his side.
    EXPECT_EQ(common.Object().Position().z, 12);

    BattleMonster& boss = CallBoss();
    Hero().Object().SetPosition({});
    // Waits for a critical, seen by the hero's state, and gives up after 40 hits rather than
    // looping forever.
    for (int hits = 0; HeroState() != Type_AttackerState::Backward; ++hits) {
        ASSERT_LT(hits, 40);
        ASSERT_TRUE(Await(Call_Battle_HeroDamageText));
    }
    const Vec3 bossAt = boss.Object().Position();
    boss.SetSkillDamage(1, false, 4);
    Play(0.3);
    EXPECT_EQ(HeroState(), Type_AttackerState::BackwardDelay);
    EXPECT_EQ(Hero().Object().Position(), Vec3{});
    EXPECT_EQ(boss.Object().Position(), bossAt);
}

// However long a frame, a boss walking up to the hero stops within its reach, and not inside the hero.
TEST_F(MonsterTest, ALongFrameEndsAWalkAtTheReach) {
    StartWithIdleHero();
    BattleMonster& boss = CallBoss();
    Hero().Object().SetPosition({});
    const float reach = boss.GetAttackRange();
    // One unit is left to walk, while a single frame now lasts two seconds.
    boss.Object().SetPosition({0, 0, reach + 1});
    step = 2;
    Play(2);
    EXPECT_NEAR(boss.Object().Position().z, reach, 0.05f);
}

TEST_F(MonsterTest, AttackersAreSpreadOverTheMonstersNearestFirst) {
    StartWithIdleHero();
    auto& waves = Find<BattleMonstersController>();
    const auto monsters = Monsters();
    for (int i = 0; i < 5; ++i) {
        monsters[i]->SetTarget(false);
        monsters[i]->Object().SetPosition({0, 0, 5.0f - static_cast<float>(i)});
    }
    // GetEnemy marks what it returns as taken. Monster 4 stands nearest at z 1, so the order runs
    // from 4 down to 0, and once all are taken the nearest is chosen again.
    for (const int i : {4, 3, 2, 1, 0, 4}) EXPECT_EQ(waves.GetEnemy({}), monsters[i].Get());
    // The nearest monster is exactly 1 away, and a distance equal to the range does not count.
    EXPECT_EQ(waves.GetEnemy({}, 1), nullptr);
    EXPECT_EQ(waves.GetEnemy({}, 4), monsters[4].Get());
}

TEST_F(MonsterTest, MeleeMonstersCloseInAndShootersKeepTheirDistance) {
    constexpr int Slime = 0, Bee = 2;
    for (const int id : {Slime, Bee}) {
        stages[TrainingStage].monster_ids = {id};
        stages[TrainingStage].stat_hit = 1'000'000;
        StartWithIdleHero();
        BattleMonster& monster = Isolate({0, 0, id == Bee ? 11.0f : 9.0f});
        // The first attack may have begun where the monster stood before.
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(Await(Call_Battle_HeroDamageText));
        const auto& row = Table::Monster::GetEntity(id);
        EXPECT_NEAR(monster.Object().Position().Length(), id == Bee ? row.projectile_range : row.attack_range, 0.2);
        EXPECT_EQ(Sent(Call_Battle_ShotProjectile) > 0, id == Bee);

        const double first = Time::Now();
        ASSERT_TRUE(Await(Call_Battle_HeroDamageText));
        // The table holds milliseconds, so an entry of 500 would add half a second to the attack
        // interval.
        EXPECT_NEAR(Time::Now() - first, stage->MonsterAttackSpeed() + row.ani_attack_end_sec / 1000.0, 0.1);
    }
}

TEST_F(MonsterTest, ALongFrameBringsAMonsterUpToTheHeroButNotPastHim) {
    StartWithIdleHero();
    BattleMonster& monster = Isolate({0, 0, 9});
    Play(0.5);
    const float walked = 9 - monster.Object().Position().z;
    ASSERT_GT(walked, 0);
    // Asks for one frame long enough to walk 20 units at the measured pace. If 1 unit took half a
    // second, the frame lasts 10 seconds. The assertion above keeps the division from using zero.
    Step(20 * 0.5f / walked);
    EXPECT_GE(monster.Object().Position().z, 0);
    EXPECT_LT(monster.Object().Position().z, 9 - walked);
}

TEST_F(MonsterTest, AfterTheTimeOutOnlySkillHitsCount) {
    StartWithIdleHero();
    BattleMonster& monster = *Monsters()[0];
    const BigInt hp = monster.CurrentHP();
    Send<Event_Battle_TimeOver>();
    monster.SetDamage(5, 0, false, 0);
    monster.SetSkillDamage(7, false, 0);
    // Counting both hits would leave 12 less; only the 7 of the skill may be taken off.
    EXPECT_EQ(monster.CurrentHP(), hp - 7);

    const Visual& look = *monster.Object().GetComponent<Visual>();
    EXPECT_TRUE(look.Flash);
    Play(0.3);
    EXPECT_FALSE(look.Flash);
    EXPECT_EQ(monster.Object().LocalScale, Vec3::One());
}

TEST_F(MonsterTest, EachHitOnAGreatBossDropsByItsOwnDigitsEvenWithinOneFrame) {
    Start();
    Enter(Type_Stage::DarkArmory);
    Hero().ChangeStateSkill(Type_AttackerState::Ready);
    BattleMonster& golem = *Monsters().at(0);
    std::multiset<int> shares;
    On<Event_Battle_LootItemGet>([&](const auto& item) {
        // The share is a quarter of the number of digits, rounded down: 3, 4, 8 and 40 digits give
        // 0, 1, 2 and 10.
        shares.insert(item->Value().ToInt() / TruncToInt(Table::StageDarkArmory::GetEntity(0).loot.z));
    });
    // A power of ten has one digit more than its exponent, hence the minus one. No frame passes
    // between the four hits.
    for (const int digits : {3, 4, 8, 40}) golem.SetSkillDamage(BigInt::Pow(10, digits - 1), false, 4);
    Play(2);
    EXPECT_EQ(golem.CurrentHP(), golem.MaxHP());
    EXPECT_EQ(golem.Object().Position(), (Vec3{0, 0, 10}));

    Send<Call_Battle_ExitStage>();
    // The loot is compared only after the return to the normal stage, by when all four items must
    // have been handed over.
    ASSERT_TRUE(Await(Event_Battle_Start));
    EXPECT_EQ(shares, (std::multiset{0, 1, 2, 10}));
}

TEST_F(MonsterTest, TheWorldBossSummonsAfterEachClawAndItsMinionsAreFoughtFirst) {
    Start();
    Enter(Type_Stage::WorldBoss);
    ASSERT_TRUE(Await(Call_Battle_SummonMonsters, 120));
    Hero().ChangeStateSkill(Type_AttackerState::Over);
    Play(0.2);
    const auto monsters = Monsters();
    ASSERT_EQ(std::ssize(monsters), 1 + stage->MonsterSummonCount());
    EXPECT_FALSE(Find<BattleMonstersController>().GetEnemy({0, 0, 10})->IsTargetBoss());

    // Earlier blows of the fight have already been counted, so the totals are taken here and
    // subtracted.
    const int reports = Sent(Event_WorldBoss_Damage);
    const int drops = Sent(Call_Battle_DropLoot);
    for (int i = 0; i < 500; ++i) monsters[0]->SetDamage(1, 0, true, 0);
    EXPECT_EQ(Sent(Event_WorldBoss_Damage) - reports, 500);
    // About one hit in ten drops loot. For 500 hits the spread is near 7, so a margin of 25 seldom
    // fails by chance.
    EXPECT_NEAR(Sent(Call_Battle_DropLoot) - drops, 50, 25);
}
