#include "battle/BattleTest.h"
#include "battle/pet/BattlePet.h"
#include "battle/pet/BattlePetController.h"
#include "rules/Data_Pet.h"

class PetTest : public BattleTest {
protected:
    static constexpr int Cat = 0, Turtle = 1, Fox = 5;

    std::vector<Handle<BattlePet>>& Pets() const { return Find<BattlePetController>().Pets; }
    void Respawn(int id) { Send<Call_Pet_CreatePet>(user->Pets()[id]); }
};

TEST_F(PetTest, APetsBonusCountsOnceAndOnlyWhileItIsOnTheField) {
    FieldPets({Cat, Turtle});
    Start();
    ASSERT_EQ(Pets().size(), 2u);
    const BigInt withTurtle = Ability().MaxHP();

    Pets()[1]->SetDamage(1, 0, false, 0);
    Respawn(Turtle);
    Play(0.1);
    EXPECT_EQ(Pets().size(), 2u);
    EXPECT_LT(Pets()[1]->CurrentHP(), Pets()[1]->MaxHP());

    BattlePet& turtle = *Pets()[1];
    turtle.SetDamage(turtle.CurrentHP(), 0, false, 0);
    Kill(turtle);
    EXPECT_EQ(Sent(Event_Battle_PetDead), 1);
    EXPECT_LT(Ability().MaxHP(), withTurtle);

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
    Respawn(2);
    Play(0.1);
    EXPECT_EQ(Drawn("Pet_"), (Names{"Pet_Cat", "Pet_Fox", "Pet_Turtle"}));

    Send<Event_BattleSkill_ChangeGroup>(2);
    Respawn(Cat);
    Send<Event_Battle_StageOver>();
    Play(0.4);
    EXPECT_EQ(Drawn("Pet_"), Names{});
}

TEST_F(PetTest, PetsWaitForTheDuelAndStayDeadInIt) {
    FieldPets({Data_Save::None, Turtle});
    Start();
    On<Call_StageLoading_Hide_End>([this] {
        if (stage->StageType() != Type_Stage::PvP) return;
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

TEST_F(PetTest, AutoCastWaitsForALandedHitAndMonstersTurnOnTheNearerPet) {
    save->SkillAutoPlay = true;
    stages[TrainingStage].stat_hit = 1'000'000;
    stages[TrainingStage].stat_attack = "1";
    FieldPets({Fox});
    Start();
    Hero().ChangeStateSkill(Type_AttackerState::Ready);
    Hero().Object().SetPosition({-100, 0, -100});
    EXPECT_EQ(Sent(Event_Pet_Skill), 0);
    ASSERT_TRUE(Await(Call_Battle_PetDamageText));
    EXPECT_EQ(Sent(Event_Pet_Skill), 1);
    Play(3);
    EXPECT_LT(Pets()[0]->CurrentHP(), Pets()[0]->MaxHP());
}
