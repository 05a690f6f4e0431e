/*
 * Checks when pets come onto the field, what they add to the hero and how they fight. Pets are
 * chosen with FieldPets before Start and are created over later frames, so the tests send further
 * requests or stage events while a creation is still under way. The controllers' live pet lists,
 * the drawn names and the hero's HP then show whether exactly the right pets arrived. Duels are
 * checked on both sides, each with its own controller.
 */
#include "battle/BattleTest.h"
#include "battle/pet/BattlePet.h"
#include "battle/pet/BattlePetController.h"
#include "rules/Data_Pet.h"
#include "tables/PetSkill.h"
#include "tables/StageEvent.h"

class PetTest : public BattleTest {
protected:
    static constexpr int Cat = 0, Turtle = 1, Bear = 4, Fox = 5, Rhino = 9;

    // This is the controller's own list, not a copy, so positions shift and references end when a
    // pet dies.
    std::vector<Handle<BattlePet>>& Pets() const { return Find<BattlePetController>().Pets; }
    // Only sends the request. The pet is not there on return, which is why a short Play comes
    // before the checks.
    void Respawn(int id) { Send<Call_Pet_CreatePet>(user->Pets()[id]); }
};

TEST_F(PetTest, APetsBonusCountsOnceAndOnlyWhileItIsOnTheField) {
    FieldPets({Cat, Turtle});
    Start();
    ASSERT_EQ(Pets().size(), 2u);
    const BigInt withTurtle = Ability().MaxHP();

    // The lost point of HP marks this turtle: if the request replaced it, the newcomer would be at
    // full HP.
    Pets()[1]->SetDamage(1, 0, false, 0);
    Respawn(Turtle);
    Play(0.1);
    EXPECT_EQ(Pets().size(), 2u);
    EXPECT_LT(Pets()[1]->CurrentHP(), Pets()[1]->MaxHP());

    BattlePet& turtle = *Pets()[1];
    turtle.SetDamage(turtle.CurrentHP(), 0, false, 0);
    // The turtle is already dead here, and its death must be reported once only.
    Kill(turtle);
    EXPECT_EQ(Sent(Event_Battle_PetDead), 1);
    EXPECT_LT(Ability().MaxHP(), withTurtle);

    // The second request arrives before the first turtle is ready. Two turtles, or a bonus added
    // twice, would show below.
    Respawn(Turtle);
    Respawn(Turtle);
    Play(0.1);
    EXPECT_EQ(Drawn("Pet_"), (Names{"Pet_Cat", "Pet_Turtle"}));
    EXPECT_EQ(Ability().MaxHP(), withTurtle);
}

TEST_F(PetTest, LateSurplusAndOverlappingCreationsAreDropped) {
    FieldPets({Cat, Turtle, Fox});
    Start();
    Send<Event_Battle_Start>();
    Step();
    Respawn(Fox);
    Send<Event_Battle_Start>();
    Play(0.1);
    // Three pets are already out, so a fourth is turned away.
    Respawn(2);
    Play(0.1);
    EXPECT_EQ(Drawn("Pet_"), (Names{"Pet_Cat", "Pet_Fox", "Pet_Turtle"}));

    Send<Event_BattleSkill_ChangeGroup>(2);
    Respawn(Cat);
    // Ends the stage in the same frame as the requests above, so pets that finish loading
    // afterwards must be dropped.
    Send<Event_Battle_StageOver>();
    Play(0.4);
    EXPECT_EQ(Drawn("Pet_"), Names{});
}

TEST_F(PetTest, PetsWaitForTheDuelAndStayDeadInIt) {
    FieldPets({Data_Save::None, Turtle});
    Start();
    On<Call_StageLoading_Hide_End>([this] {
        // The message also comes for stages other than the duel, where there is no second pet to
        // look at.
        if (stage->StageType() != Type_Stage::PvP) return;
        // The empty first slot takes no place in the list, so the turtle is at index 0. The sides
        // mirror each other through the origin.
        EXPECT_EQ(Pets().at(0)->Object().Position(), (Vec3{4, 0, -12}));
        EXPECT_EQ(Find<BattlePetController_Other>().Pets.at(0)->Object().Position(), (Vec3{-4, 0, 12}));
    });
    Enter(Type_Stage::PvP);
    Kill(*Pets().at(0));
    Respawn(Turtle);
    Play(0.1);
    EXPECT_TRUE(Pets().empty());
    EXPECT_EQ(Find<BattlePetController_Other>().Pets.size(), 1u);
}

TEST_F(PetTest, APetThatArrivesAfterTheDuelBeganJoinsIt) {
    FieldPets({Cat, Turtle, Fox});
    Start();
    Enter(Type_Stage::PvP);
    // Starts the duel right after asking for the pets again. One that joins late must still leave
    // its starting line at z -12 or 12.
    Send<Event_Battle_Start>();
    Send<Event_PvPBattle_Start>();
    Play(0.5);
    EXPECT_GT(Pets().at(2)->Object().Position().z, -12);
    EXPECT_LT(Find<BattlePetController_Other>().Pets.at(2)->Object().Position().z, 12);
}

TEST_F(PetTest, ThePetsShareOfTheHpIsFilledAtTheStartAndCountsAtTheTimeOutOfADuel) {
    TableFixture<Table::PetSkill> skills;
    skills[Turtle].value = 1'000'000'000;
    rival = std::make_shared<Data_User>();
    // The save is copied before FieldPets runs, so the pets chosen below do not reach the rival.
    rival->Load(std::make_shared<Data_Save>(*save));
    FieldPets({Cat, Turtle});
    Start();
    EXPECT_EQ(Ability().CurrentHP, Ability().MaxHP());

    Enter(Type_Stage::PvP);
    EXPECT_EQ(Ability().CurrentHP, Ability().MaxHP());
    Ability().CurrentHP = Ability().MaxHP() * 98 / 100;
    // The player has more HP in number but only 98 percent of his maximum. He must lose, because
    // the share decides.
    ASSERT_GT(Ability().CurrentHP, rival->AbilityData()->MaxHP());
    Send<Event_Battle_TimeOver>();
    EXPECT_EQ(PopupNames(), Names{"UIPopup_PvPLose"});
}

TEST_F(PetTest, TheRhinoPushesWhatItStrikesAndTheBearBlocksAKnockBack) {
    TableFixture<Table::PetSkill> skills;
    // The values have to make both skills certain, since each is tried only once.
    skills[Bear].value = skills[Rhino].value = 1000;
    FieldPets({Rhino, Bear});
    Start();
    Hero().ChangeStateSkill(Type_AttackerState::Ready);
    Hero().SetDamage(1, 1, false, 0);
    EXPECT_EQ(Sent(Call_Battle_BlockText), 1);
    EXPECT_EQ(HeroState(), Type_AttackerState::Ready);

    Send<Call_Pet_Remove>(user->Pets()[Bear]);
    // With the hero far away, only the rhino can strike the monster. Its push moves it by 5, from
    // z 2 to 7.
    Hero().Object().SetPosition({0, 0, -100});
    Pets().at(0)->Object().SetPosition({});
    Pets()[0]->BattleStart();
    BattleMonster& monster = Isolate({0, 0, 2});
    for (const auto& each : Monsters()) each->SetTarget(false);
    ASSERT_TRUE(Await(Call_Battle_PetDamageText));
    Play(0.2);
    EXPECT_NEAR(monster.Object().Position().z, 7, 0.2);
}

TEST_F(PetTest, InTheEventRunAPetPaysForEachBlow) {
    TableFixture<Table::StageEvent> event;
    event[0].stat_hp = stages[TrainingStage].stat_hp;
    FieldPets({Cat});
    Start();
    Enter(Type_Stage::Event);
    ASSERT_TRUE(Await(Call_Battle_PetDamageText));
    // One landed blow costs the pet exactly one monster attack.
    EXPECT_EQ(Pets().at(0)->CurrentHP(), Pets()[0]->MaxHP() - stage->MonsterAttack());
}

TEST_F(PetTest, AutoCastWaitsForALandedHitAndMonstersTurnOnTheNearerPet) {
    save->SkillAutoPlay = true;
    stages[TrainingStage].stat_hit = 1'000'000;
    stages[TrainingStage].stat_attack = "1";
    FieldPets({Fox});
    Start();
    Hero().ChangeStateSkill(Type_AttackerState::Ready);
    // Puts the hero out of the way, so that the fox is the nearer target for the monsters.
    Hero().Object().SetPosition({-100, 0, -100});
    EXPECT_EQ(Sent(Event_Pet_Skill), 0);
    ASSERT_TRUE(Await(Call_Battle_PetDamageText));
    EXPECT_EQ(Sent(Event_Pet_Skill), 1);
    Play(3);
    EXPECT_LT(Pets()[0]->CurrentHP(), Pets()[0]->MaxHP());
}
