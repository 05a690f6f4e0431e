/*
 * Casts hero and pet skills and checks their hits, shots, buffs and clean-up at two frame rates.
 * Stage sets the scene and starts recording shots, Cast sends the skill, and Play lets it run.
 * Hits counts damage messages, while the recorded shots tell where each one was aimed, so a shot
 * that misses can be told from one that was not fired. Tests that need their own table rows change
 * them before the cast.
 */
#include "battle/BattleTest.h"
#include "battle/hero/BattleHeroController_Other.h"
#include "battle/pet/BattlePet.h"
#include "battle/pet/BattlePetController.h"
#include "rules/Data_Pet.h"
#include "rules/Data_Skill.h"
#include "tables/Monster.h"
#include "tables/Skill.h"

using Id = ID_Skill;

/// The hero stands idle at the origin, facing +z, among monsters that cannot move.
class SkillTest : public BattleTestAtBothRates {
protected:
    // Runs before the test calls Stage, so the monsters are created from the slowed rows.
    SkillTest() {
        for (const int id : stages[TrainingStage].monster_ids) monsterRows[id].move_speed = 0.001f;
    }

    // May be called repeatedly within a test. The exact counts in the loops rely on Start dropping
    // the former listener and message totals, and the recorded shots are cleared here. Isolate
    // leaves the other monsters in the list, only out of the way.
    BattleMonster& Stage(Vec3 monsterAt) {
        Start();
        Hero().ChangeStateSkill(Type_AttackerState::Ready);
        Hero().Object().SetPosition({});
        Hero().GetModel().SetRotation({});
        On<Call_Battle_PlaySkillAction>([this](const Msg_SkillAttack& shot) { shots.push_back(shot); });
        shots.clear();
        return Isolate(monsterAt);
    }
    void Cast(int id) { Send<Call_BattleSkill_Action>(Skill(id)); }
    int Hits() const { return Sent(Call_Battle_MonsterSkillDamageText); }

    TableFixture<Table::Monster> monsterRows;
    std::vector<Msg_SkillAttack> shots;
};
// Runs each test at 60 and at 10 frames per second, so a result that depends on the frame length
// shows up as a failure at one rate.
INSTANTIATE_TEST_SUITE_P(Fps, SkillTest, testing::Values(60, 10), testing::PrintToStringParamName());

TEST_P(SkillTest, AttackSkillsHitWhatTheyReachAsOftenAsTheyPromiseAndLeaveNothingBehind) {
    // Says how the expected number of hits is worked out. For Some no number is fixed, and the
    // monster only has to lose HP.
    enum Times { Once, EachShot, EachSecond, EachTurn, Some };
    const struct {
        int id;
        Vec3 monsterAt;
        Times times;
    } cases[]{
        {Id::A_FireSword, {0, 0, 7}, Once},
        {Id::A_FireSlash, {1, 0, 15}, Once},
        {Id::A_Nova, {-6, 0, 0}, Once},
        {Id::A_PoisionArea, {3, 0, 5}, EachSecond},
        {Id::A_LightningBolt, {9, 0, 9}, EachShot},
        {Id::A_LightningStorm, {-12, 0, 9}, EachShot},
        {Id::A_BigMeteor, {0, 0, 14}, EachShot},
        {Id::A_SpinAttack, {0, 0, -4}, EachTurn},
        {Id::A_Meteor, {3, 0, 3}, Some},
        {Id::A_Blizzard, {3, 0, 3}, Some},
        {Id::A_Darkball, {2, 0, 10}, Some},
    };
    for (const auto& [id, monsterAt, times] : cases) {
        SCOPED_TRACE(id);
        BattleMonster& monster = Stage(monsterAt);
        const BigInt hp = monster.CurrentHP();
        const auto skill = Skill(id);
        Cast(id);
        Play(14);

        EXPECT_LT(monster.CurrentHP(), hp);
        // The first tick falls at time 0, hence the plus one: 2 seconds at 0.3 give 6 whole
        // intervals and 7 hits.
        const auto ticks = [&](float interval) { return std::floor(skill->Duration() / interval) + 1; };
        if (times == Once) EXPECT_EQ(Hits(), 1);
        if (times == EachShot) EXPECT_EQ(Hits(), skill->AttackCount());
        if (times == EachSecond) EXPECT_EQ(Hits(), ticks(1));
        if (times == EachTurn) EXPECT_EQ(Hits(), ticks(0.3f));
        // Each shot must be fired even if it hits nothing.
        EXPECT_EQ(std::ssize(shots), skill->AttackCount());
        EXPECT_EQ(Drawn("Action_"), Names{});
        EXPECT_NE(HeroState(), Type_AttackerState::SpinAttackStart);
    }
}

TEST_P(SkillTest, BuffsRaiseTheirStatUntilTheyRunOut) {
    const std::pair<int, std::function<double()>> cases[]{
        {Id::A_AttackUp, [this] { return Ability().Attack().ToDouble(); }},
        {Id::A_Berserker, [this] { return Ability().AttackSpeed(); }},
        {Id::A_FastMove, [this] { return Ability().MoveSpeed(); }},
        {Id::A_CriticalUp, [this] { return Ability().CriticalValue(); }},
        {Id::A_Unbeatable,
         [this] {
             // This buff has no number to read, so the lambda tries a hit: 100 HP become 99
             // without it and stay 100 with it. Each call therefore sets the HP anew.
             Ability().CurrentHP = 100;
             Hero().SetDamage(1, 0, false, 0);
             return Ability().CurrentHP.ToDouble();
         }},
    };
    // Move speed has a cap, which a veteran has reached.
    for (auto* levels : {&save->StatLevel, &save->LevelStatLevel}) std::ranges::fill(*levels, 0);
    for (const auto& [id, stat] : cases) {
        SCOPED_TRACE(id);
        Stage({0, 0, 30});
        const double before = stat();
        Cast(id);
        // Looks half a second before the buff ends and, after the next wait, one second past its
        // end.
        Play(Skill(id)->ApplyTime() - 0.5);
        EXPECT_GT(stat(), before);
        Play(1.5);
        // The comparison is exact, so a buff must leave no rounding rest behind.
        EXPECT_EQ(stat(), before);
        EXPECT_EQ(Drawn("Action_"), Names{});
    }
}

TEST_P(SkillTest, DashPullNovaAndBlizzardMoveOrSlowTheirTargets) {
    BattleMonster& monster = Stage({0, 0, 9});
    const auto distance = [&] { return Distance(monster.Object().Position(), Hero().Object().Position()); };
    Cast(Id::A_Pull);
    Play(1);
    // The pull ends 4 units from the hero without damage. The next step builds on that: Nova
    // pushes by 4, which makes 8.
    EXPECT_NEAR(distance(), 4, 0.01);
    EXPECT_EQ(Hits(), 0);

    Cast(Id::A_Nova);
    Play(1);
    EXPECT_NEAR(distance(), 8, 0.01);

    const float speed = monster.MonsterData()->MoveSpeed();
    // The pushes have moved the monster, so it is put back within Blizzard's reach.
    monster.Object().SetPosition({3, 0, 3});
    Cast(Id::A_Blizzard);
    Play(3);
    EXPECT_LT(monster.MonsterData()->MoveSpeed(), speed);

    // The hero dashes at the target that it already has.
    for (const auto& each : Monsters()) each->Object().SetPosition({0, 0, 12});
    Cast(Id::A_Dash);
    ASSERT_TRUE(Await(Call_Audio_SFX_Hit, 0.8));
    // The dash stops 3 units short of the monsters at z 12.
    EXPECT_NEAR(distance(), 3, 0.01);
    Play(0.2);
    EXPECT_EQ(Drawn("Fx_Dash").size(), 1u);
}

TEST_P(SkillTest, HealsReachOnlyTheCastersSide) {
    FieldPets({1});
    Start();
    Enter(Type_Stage::PvP);
    auto& opponent = Find<BattleHeroController_Other>();
    BattlePet& pet = *Find<BattlePetController>().Pets.at(0);
    // All three stand on one spot, so distance cannot keep the opponent out of the area heal.
    // Ready stops them from fighting, since a blow would change the HP compared below.
    for (IBattleAttacker* each : std::initializer_list<IBattleAttacker*>{&Hero(), &opponent, &pet}) {
        each->ChangeStateSkill(Type_AttackerState::Ready);
        each->GetTransform().SetPosition({});
    }
    Find<BattlePetController_Other>().ResetPets();
    Ability().CurrentHP = opponent.Ability()->CurrentHP = pet.PetData()->CurrentHP = 1;

    Send<Call_PvPBattleSkill_MyAction>(Skill(Id::A_Heal));
    Play(1);
    const BigInt healed = Ability().CurrentHP;
    // The value counts in thousandths of the maximum: 200 with 5000 HP would lift 1 to 1001. The
    // pet must stay at 1, as this heal is for the caster alone.
    EXPECT_EQ(healed, 1 + Ability().MaxHP() * Skill(Id::A_Heal)->GetValue(false) / 1000);
    EXPECT_EQ(pet.CurrentHP(), 1);

    Send<Call_PvPBattleSkill_MyAction>(Skill(Id::A_HealArea));
    Play(1);
    EXPECT_GT(Ability().CurrentHP, healed);
    EXPECT_GT(pet.CurrentHP(), 1);
    EXPECT_EQ(opponent.Ability()->CurrentHP, 1);
}

TEST_P(SkillTest, EachPetSkillHitsAndThenCoolsDown) {
    for (const int id : {5, 7, 10, 11}) {
        SCOPED_TRACE(id);
        FieldPets({id});
        BattleMonster& monster = Stage({2, 0, 2});
        // Waits for an HP change before the pet is halted and moved into place.
        ASSERT_TRUE(Await(Event_Battle_UpdateHpRate));
        BattlePet& pet = *Find<BattlePetController>().Pets.at(0);
        pet.ChangeStateSkill(Type_AttackerState::Ready);
        pet.Object().SetPosition({});
        pet.Object().LookAt(monster.Object().Position());
        const BigInt hp = monster.CurrentHP();
        const float coolTime = pet.PetData()->PetSkill()->Cooltime();

        Send<Call_Battle_PetSkill>(pet.PetData());
        // The second request comes half a second too early and must be ignored; the third, half a
        // second after the cooldown, must count.
        Play(coolTime - 0.5);
        EXPECT_LT(monster.CurrentHP(), hp);
        Send<Call_Battle_PetSkill>(pet.PetData());
        EXPECT_EQ(Sent(Event_Pet_Skill), 1);
        Play(1);
        Send<Call_Battle_PetSkill>(pet.PetData());
        EXPECT_EQ(Sent(Event_Pet_Skill), 2);

        // The skill outlives its caster.
        Play(0.2);
        Kill(pet);
        Play(3);
        EXPECT_EQ(Drawn("Action_"), Names{});
    }
}

TEST_P(SkillTest, ShotsKeepClearOfTheCasterAndFanOutOverTwoTurns) {
    TableFixture<Table::Skill> rows;
    rows[Id::A_Meteor].space = 400;
    Stage({0, 0, 30});
    Cast(Id::A_Meteor);
    Play(4);
    for (const Msg_SkillAttack& shot : shots) {
        // With this spacing each shot ends on a corner 2 units out in x and z, whatever the signs.
        EXPECT_EQ((Vec3{std::abs(shot.End.x), shot.End.y, std::abs(shot.End.z)}), (Vec3{2, 0, 2}));
        // The start is a fixed offset from the end: a shot to (2, 0, -2) begins at (-6, 35, -10).
        EXPECT_EQ(shot.Start - shot.End, (Vec3{-8, 35, -8}));
    }

    shots.clear();
    const auto darkball = std::make_shared<Data_Skill>();
    rows[Id::A_Darkball].attack_count = 8;
    // Without growth by level the row gives exactly the eight shots expected below.
    rows[Id::A_Darkball].levelup_value2 = 0;
    darkball->Set(rows[Id::A_Darkball], 1, 0, nullptr);
    Send<Call_BattleSkill_Action>(darkball);
    Play(4);
    ASSERT_EQ(shots.size(), 8u);
    const Vec3 compass[]{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    // Eight shots over two turns lie 90 degrees apart, so shot 5 ends where shot 1 did. The circle
    // is centred on (2, 0, 0).
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_LT(Distance(shots[i].End, Vec3{2, 0, 0} + compass[i % 4] * darkball->Space()), 1e-3) << i;
    }
    // The rows and the skill are locals that end before the fixture does, so the battle is stopped
    // while they still exist.
    Stop();
}

TEST_P(SkillTest, TheEndOfAStageStopsShotsThatArePendingOrStillLoading) {
    Stage({0, 0, 3});
    Cast(Id::A_Blizzard);
    Cast(Id::A_SpinAttack);
    ASSERT_TRUE(Await(Call_Battle_PlaySkillAction));
    Send<Event_Battle_StageOver>();
    EXPECT_FALSE(Await(Call_Battle_PlaySkillAction, 3));
    // Even the shot that was already announced must do no damage once the stage is over.
    EXPECT_EQ(Hits(), 0);
    EXPECT_EQ(HeroState(), Type_AttackerState::Over);
}

TEST_P(SkillTest, AProjectileStopsAtTheFirstOfItsTargetsUnlessItPierces) {
    for (const bool through : {false, true}) {
        Stage({0, 0, -3});
        // A second monster on the same line, far behind the first, shows whether the projectile
        // flies on.
        Monsters().at(1)->Object().SetPosition({0, 0, -30});
        const int hitsBefore = Sent(Call_Battle_MonsterDamageText);
        Send<Call_Battle_ShotProjectile>({.ProjectileName = "Projectile_Orb",
                                          .Attack = 1,
                                          .Through = through,
                                          .TargetType = Type_Target::Monster,
                                          .StartPosition = {0, 0, 0.5f},
                                          .TargetPosition = {0, 0, -1}});
        Play(2.3);
        EXPECT_EQ(Sent(Call_Battle_MonsterDamageText) - hitsBefore, through ? 2 : 1);
        EXPECT_EQ(Ability().CurrentHP, Ability().MaxHP());
        EXPECT_EQ(Drawn("Projectile_"), Names{});
    }
}
