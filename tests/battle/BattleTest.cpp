/*
 * Sets up a battle in which nothing is decided by chance blows, and gives tests the means to steer
 * it. The constructor prepares the stage table and `save`; a test may still change both before
 * Start launches the battle. After that, Enter and CallBoss send the requests and wait for the
 * battle's answer, while Isolate moves the monsters directly.
 */
#include "battle/BattleTest.h"

#include "rules/Data_Skill.h"

BattleTest::BattleTest() : BattleRig(static_cast<Sandbox&>(*this)) {
    Table::Stage& training = stages[TrainingStage];
    training.monster_count = 5;
    training.monster_ids = {0, 1, 3};
    training.boss_id = 0;
    // The HP is 10^80 / 10^6 = 10^74: far beyond ordinary blows, yet a million times less than one
    // lethal blow.
    training.stat_hp = (Lethal() / 1'000'000).ToString();
    training.stat_attack = "0";
    training.stat_avoid = 0;

    save->LastPlayedStageIndex = TrainingStage;
    save->CurrentSkillGroup = 1;
    save->SkillAutoPlay = false;
    for (auto& group : save->SkillSlots) std::ranges::fill(group, Data_Save::None);
    for (auto& group : save->PetSlots) std::ranges::fill(group, Data_Save::None);
    for (auto& pet : save->Pets) pet.Level = std::max(pet.Level, 1);
}

void BattleTest::TearDown() {
    // The battle stops first, while the engine that it runs on is still set up.
    Stop();
    EngineTest::TearDown();
}

void BattleTest::Start() {
    // The battle gets a copy, so a test can call Start again and begin from the same `save`.
    Launch(std::make_shared<Data_Save>(*save));
    popups.clear();
    // Listening begins after the launch, so `popups` holds what opens from here on.
    On<Call_Popup_Open>([this](const Msg_Popup& popup) { popups.push_back(popup); });
    Play(0.2);
}

void BattleTest::Enter(Type_Stage mode) {
    // An opponent that the test has set stays; otherwise the copy makes both sides equal.
    if (mode == Type_Stage::PvP && !rival) {
        rival = std::make_shared<Data_User>();
        rival->Load(std::make_shared<Data_Save>(*save));
    }
    switch (mode) {
        case Type_Stage::Grade: Send<Call_Battle_EnterGradeStage>(Type_Grade::GrandMaster); break;
        case Type_Stage::Dungeon: Send<Call_Battle_EnterCheckDungeonStage>(user->Dungeons()[0]); break;
        case Type_Stage::DragonNest: Send<Call_Battle_EnterDragonNestCheck>(); break;
        case Type_Stage::DarkArmory: Send<Call_Battle_EnterDarkArmoryCheck>(); break;
        case Type_Stage::WorldBoss: Send<Call_Battle_EnterWorldBossCheck>(); break;
        case Type_Stage::Event: Send<Call_Battle_EnterEventCheck>(); break;
        case Type_Stage::PvP: Send<Call_Battle_EnterPvPCheck>({user, rival}); break;
        // A normal stage has no entry request: Start has already put the player there.
        default: return;
    }
    // A duel has its own start event, which comes later than the general one.
    ASSERT_TRUE(Await(mode == Type_Stage::PvP ? Event_PvPBattle_Start : Event_Battle_Start));
    ASSERT_EQ(stage->StageType(), mode);
    if (mode != Type_Stage::PvP) Play(0.2);
}

void BattleTest::Slot(int group, int firstSlot, std::initializer_list<int> skills) {
    // Both numbers count from 1: group 1 with first slot 6 writes from index 5 of the first group.
    // The skills must fit into the slots that remain.
    std::ranges::copy(skills, save->SkillSlots.at(group - 1).begin() + (firstSlot - 1));
}

void BattleTest::FieldPets(std::initializer_list<int> pets) {
    for (auto& group : save->PetSlots) std::ranges::copy(pets, group.begin());
}

BattleMonster& BattleTest::Isolate(Vec3 position) {
    const auto monsters = Monsters();
    for (const auto& monster : monsters) monster->Object().SetPosition({1000, 0, 1000});
    // Throws when no monster stands, so call it after Start or Enter.
    monsters.at(0)->Object().SetPosition(position);
    return *monsters[0];
}

BattleMonster& BattleTest::CallBoss() {
    Send<Call_Battle_Boss>();
    EXPECT_TRUE(Await(Event_Battle_StageBoss));
    return *Monsters().at(0);
}

const BigInt& BattleTest::Lethal() {
    static const BigInt lethal = BigInt::Pow(10, 80);
    return lethal;
}

std::shared_ptr<Data_Skill> BattleTest::Skill(int id) const {
    // The id must belong to one of the user's skills, as the search result is dereferenced
    // directly.
    return *std::ranges::find(user->Skills(), id, &Data_Skill::ID);
}

Names BattleTest::PopupNames() const {
    Names names;
    for (const Msg_Popup& popup : popups) names.push_back(popup.PopupName);
    return names;
}
