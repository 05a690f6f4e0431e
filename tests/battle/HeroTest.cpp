/*
 * Plays simulated battles and checks the heroes in them: swings, damage, knock-back, passives,
 * costumes, and the duel and event stages. A test prepares tables, save data, pets or passives,
 * calls Start, may switch stage with Enter, and then lets time pass with Play, Step or Await.
 * Input goes in as messages or as direct calls on the hero. Results are read from hero state,
 * positions, counts of sent messages and names of drawn objects. Preparation has to come before
 * the call that builds the stage using it.
 */
#include "battle/BattleTest.h"
#include "battle/hero/BattleHeroController_Event.h"
#include "battle/hero/BattleHeroController_Other.h"
#include "frame/define/GameDefine.h"
#include "rules/Data_Costume.h"
#include "rules/Data_Equipment.h"
#include "tables/Skill.h"
#include "tables/StageEvent.h"

using State = Type_AttackerState;
using HeroTest = BattleTest;
AT_BOTH_RATES(FightTest);

TEST_P(FightTest, EverySwingHitsOnceAtAnyAnimatorSpeedAndInSleepMode) {
    Start();
    Send<Call_SleepMode_On>();
    // With no camera enabled a blow must still land, so hits may not depend on anything being
    // rendered.
    EXPECT_TRUE(Camera::AllEnabled().empty());
    EXPECT_TRUE(Await(Call_Audio_SFX_Hit));

    BattleHero& figure = BattleHero::Build(AddObject());
    for (const float speed : {1.0f, 100.0f, 5000.0f}) {
        // Both callbacks write to this string by reference, so they have to fire within the two
        // seconds below, before it goes out of scope. Comparing the whole text checks count and
        // order at once: a double hit would read "hit hit end".
        std::string events;
        figure.SetAttackAni(
            speed, [&] { events += "hit "; }, [&] { events += "end"; });
        Play(2);
        EXPECT_EQ(events, "hit end") << speed;
    }
}

TEST_P(FightTest, TwoHeroesAndTheirPetsFightADuelWithoutHealingOrKnockBack) {
    FieldPets({0, 1, 3});
    Start();
    Enter(Type_Stage::PvP);
    EXPECT_EQ(Hero().Object().Position(), (Vec3{0, 0, -12}));
    // Three pets on each side make six.
    EXPECT_EQ(Drawn("Pet_").size(), 6u);
    BigInt lowest = Ability().MaxHP();
    // The lowest HP seen so far is carried from update to update, so even a small heal between two
    // blows fails the test.
    On<Event_Battle_UpdateHpRate>([&] {
        EXPECT_LE(Ability().CurrentHP, lowest);
        lowest = Ability().CurrentHP;
        EXPECT_NE(HeroState(), State::Backward);
    });
    // Halving the rival's HP puts the player ahead, which decides the win when time is called
    // below.
    rival->AbilityData()->CurrentHP /= 2;
    Play(10);
    EXPECT_GT(Sent(Call_Battle_HeroDamageText), 0);
    EXPECT_GT(Sent(Call_Battle_PetDamageText) + Sent(Call_Battle_MonsterDamageText), 0);
    EXPECT_EQ(Sent(Call_Battle_MonsterCriticalDamageText), 0);

    Send<Event_Battle_TimeOver>();
    EXPECT_EQ(PopupNames(), Names{"UIPopup_PvPWin"});
}

TEST_P(FightTest, TheRunnerWorksItsWayUpARunwayThatGrowsAheadOfIt) {
    TableFixture<Table::StageEvent> event;
    event[0].levelup_count = 0;
    FieldPets({9, 5, 0});
    Start();
    Enter(Type_Stage::Event);
    auto& runner = Find<BattleHeroController_Event>();
    // Each HP update throws the monsters back, so the runner has to keep chasing them up the
    // runway.
    On<Event_Battle_UpdateHpRate>([] {
        for (const auto& monster : Monsters()) monster->SetBackward();
    });
    // The limit of 120 rounds ends the test if the runner gets stuck before z 400.
    for (int second = 0; second < 120 && runner.Object().Position().z < 400; ++second) {
        Send<Call_BattleSkill_Action>(Skill(ID_Skill::A_Dash));
        Play(1);
        // A stalled frame.
        Step(1);
        ASSERT_GT(Monsters().at(0)->Object().Position().z, runner.Object().Position().z);
    }
    EXPECT_GE(runner.Object().Position().z, 400);
    // After 400 units just two ground pieces are drawn, so the runway must not pile up behind the
    // runner.
    EXPECT_EQ(Drawn("Ground_"), (Names{"Ground_Event", "Ground_Event"}));
    EXPECT_EQ(Sent(Event_Battle_EnteredCheckPoint), 3);
}

TEST_F(HeroTest, TheRunnerPaysForEachBlowAndStopsForGoodWhenTheRunIsOver) {
    TableFixture<Table::StageEvent> event;
    event[0].stat_hp = stages[TrainingStage].stat_hp;
    Start();
    Enter(Type_Stage::Event);
    ASSERT_TRUE(Await(Call_Audio_SFX_Hit));
    EXPECT_EQ(Ability().CurrentHP, Ability().MaxHP() - stage->MonsterAttack());

    while (HeroState() == State::Attack) Step();
    while (HeroState() != State::Attack) Step();
    // The two loops above let the current attack run out and stop as the next one begins. The
    // stage thus ends with a blow still pending, and that blow must not land.
    Send<Event_Battle_StageOver>();
    EXPECT_FALSE(Await(Call_Audio_SFX_Hit, 3));
    EXPECT_EQ(HeroState(), State::Over);
}

TEST_F(HeroTest, DamageHoldsOffRegenerationAndTheLastPointKills) {
    Start();
    Isolate({1000, 0, -1000});
    const BigInt wounded = Ability().MaxHP() / 2;
    // Subtracting from the current HP leaves exactly the rounded-down half, also when the maximum
    // is odd.
    Hero().SetDamage(Ability().CurrentHP - wounded, 0, false, 0);
    // The waits add up to 3.6 seconds, but a hit of 0 damage after each 0.9 starts the recovery
    // wait afresh, so nothing is regained.
    for (int i = 0; i < 4; ++i) {
        Play(0.9);
        Hero().SetDamage(0, 0, false, 0);
    }
    EXPECT_EQ(Ability().CurrentHP, wounded);
    // Long enough for one portion of recovery and too short for two.
    Play(1.05);
    EXPECT_EQ(Ability().CurrentHP, wounded + Ability().HPRecovery());

    Hero().SetDamage(Ability().CurrentHP - 1, 0, false, 0);
    EXPECT_FALSE(Hero().IsDead());
    Hero().SetDamage(1, 0, false, 0);
    // This blow strikes a hero who is already dead and must not announce his death again.
    Hero().SetDamage(1, 0, false, 0);
    EXPECT_EQ(Sent(Event_Battle_HeroDead), 1);

    // The reference is kept across the reset: the same animator that froze at speed 0 has to run
    // again afterwards.
    const Animator& animator = *Hero().GetModel().GetComponent<Animator>();
    Play(1.5);
    EXPECT_EQ(animator.Speed, 0);
    ASSERT_TRUE(Await(Event_Battle_Reset));
    EXPECT_EQ(animator.Speed, 1);
    EXPECT_EQ(animator.State().name, "Idle");
}

TEST_F(HeroTest, ACriticalHitPushesAndStunsButASpinGoesOn) {
    Start();
    Hero().Object().SetPosition({});
    Hero().GetModel().SetRotation({});
    // A push of 20 from the origin would end at z -20, but the hero is stopped at -12.
    Hero().SetBackwardDistance(20);
    Hero().SetDamage(1, 1, false, 0);
    Play(0.3);
    EXPECT_EQ(HeroState(), State::BackwardDelay);
    EXPECT_EQ(Hero().Object().Position(), (Vec3{0, 0, -12}));
    Play(0.45);
    EXPECT_NE(HeroState(), State::BackwardDelay);

    Hero().ChangeStateSkill(State::SpinAttackStart);
    Hero().Object().SetPosition({});
    Hero().SetDamage(1, 1, false, 0);
    Play(0.3);
    EXPECT_EQ(HeroState(), State::SpinAttackStart);
    // Only the length is compared, which leaves the direction open while the hero spins.
    EXPECT_NEAR(Hero().Object().Position().Length(), 6, 1e-3);
}

TEST_F(HeroTest, EachFightUsesItsOwnPassivesAndStartsAtFullHp) {
    // The passive sits in the duel's skill group alone, so it must raise HP there and be gone
    // after the return to the normal stage.
    Slot(GameDefine::PvP_SkillGroupIndex, 6, {ID_Skill::P_HPUp});
    Start();
    const BigInt plainHP = Ability().MaxHP();
    Enter(Type_Stage::PvP);
    EXPECT_EQ(Ability().CurrentHP, Ability().MaxHP());
    EXPECT_EQ(rival->AbilityData()->CurrentHP, rival->AbilityData()->MaxHP());
    EXPECT_GT(Ability().MaxHP(), plainHP * GameDefine::PvP_AddHPMultiple);

    Send<Call_Battle_ExitStage>();
    ASSERT_TRUE(Await(Event_Battle_Start));
    EXPECT_EQ(Ability().MaxHP(), plainHP);
    EXPECT_EQ(Ability().CurrentHP, plainHP);
}

TEST_F(HeroTest, OnHitPassivesSlowPushOrHitAgain) {
    TableFixture<Table::Skill> skills;
    for (const int id : {ID_Skill::P_Poision, ID_Skill::P_PowerWave, ID_Skill::P_BloodAttack, ID_Skill::P_BossAttack}) {
        SCOPED_TRACE(id);
        // The test counts on a rate of 1000 to set the passive off at the very first hit.
        skills[id].trigger_rate = 1000;
        Slot(1, 6, {id});
        Start();
        Hero().Object().SetPosition({});
        Hero().ChangeStateSkill(State::Stand);
        BattleMonster& monster = Isolate({0, 0, 2});
        for (const auto& each : Monsters()) each->SetTarget(false);
        const float interval = monster.MonsterData()->AttackSpeed();

        ASSERT_TRUE(Await(Call_Audio_SFX_Hit));
        // Ready keeps the hero from swinging again, so a second hit sound can only come from the
        // passive.
        Hero().ChangeStateSkill(State::Ready);
        Play(0.2);
        EXPECT_EQ(Sent(Call_Audio_SFX_Hit), id == ID_Skill::P_BossAttack ? 2 : 1);
        // P_BloodAttack is the plain case: one hit, the same interval and a monster still at z 2.
        // P_PowerWave moves it by 4, from 2 to 6.
        EXPECT_EQ(monster.MonsterData()->AttackSpeed() != interval, id == ID_Skill::P_Poision);
        EXPECT_NEAR(monster.Object().Position().z, id == ID_Skill::P_PowerWave ? 6 : 2, 0.2);
    }
}

TEST_F(HeroTest, CostumesCoverWhatTheyReplaceUntilTakenOff) {
    constexpr int Hood = 4, WizardRobe = 16, Cutlass = 36;
    Start();
    // Drawn("") lists whatever is drawn, so the scene has to go before the figure can be checked
    // alone.
    Scenes::Instance().Base().Find("BattleScene")->Destroy();
    BattleHero& figure = BattleHero::Build(AddObject());
    for (const int id : {Hood, WizardRobe, Cutlass}) figure.Run(figure.Equip(user->Costumes()[id]));
    // Equipment put on after the costumes must stay hidden where a costume covers it. No costume
    // here replaces the shield, so it shows.
    for (const int id : {0, 29, 30, 58}) figure.Run(figure.Equip(user->Equipments()[id]));
    Play(0.1);
    EXPECT_EQ(Drawn(""), (Names{"Costume_Body_Wizard", "Costume_Head_Ninja", "Costume_Sub_Wizard",
                                "Costume_Weapon_Pirate", "Shield_02"}));
    figure.SetMoveAni(1);
    for (const Animator* animator : Animator::AllEnabled()) EXPECT_EQ(animator->State().name, "Run");

    for (const int id : {Hood, WizardRobe, Cutlass}) figure.Run(figure.Unequip(user->Costumes()[id]));
    Play(0.1);
    EXPECT_EQ(Drawn(""), (Names{"Shield_02", "Sword_01", "obj_costume_body", "obj_costume_hair"}));
}

TEST_F(HeroTest, AnOpponentWearsNothingOfTheOneBefore) {
    save->CostumeEquips.assign(save->CostumeEquips.size(), Data_Save::None);
    Start();
    rival = std::make_shared<Data_User>();
    rival->Load(std::make_shared<Data_Save>(*save));
    // Five costumes make six drawn parts, because number 16 brings both a body and a sub part. The
    // rival's save is a copy, so the player stays without costumes.
    for (const int id : {4, 16, 22, 36, 44}) rival->Costumes()[id]->SetEquip(true);
    Enter(Type_Stage::PvP);
    EXPECT_EQ(Drawn("Costume_").size(), 6u);

    rival = nullptr;
    Enter(Type_Stage::PvP);
    EXPECT_EQ(Drawn("Costume_"), Names{});
    // One sword and one head of hair for each of the two heroes.
    EXPECT_EQ(Drawn("Sword_").size(), 2u);
    EXPECT_EQ(Drawn("obj_costume_hair").size(), 2u);
}
