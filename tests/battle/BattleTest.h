#pragma once

#include "battle/rig/BattleRig.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Monster.h"
#include "rules/Data_StageModes.h"
#include "support/EngineTest.h"
#include "tables/Stage.h"
#include "tables/TableFixture.h"

using enum MessageID;
using Names = std::vector<std::string>;

/// A veteran, with no skills or pets in use, on a stage whose monsters neither die nor hurt unless a test sees to it.
class BattleTest : public EngineTest, public BattleRig {
protected:
    static constexpr int TrainingStage = 5;

    BattleTest();
    void TearDown() override;

    /// Launches with `save`, and plays until the first wave stands.
    void Start();
    /// Enters a mode as the player would, and plays until its monsters stand or its duel has begun.
    void Enter(Type_Stage mode);
    /// Puts skills into a group's slots, which count from 1: the first five are for active skills.
    void Slot(int group, int firstSlot, std::initializer_list<int> skills);
    void FieldPets(std::initializer_list<int> pets);
    /// Leaves one monster, at `position`, and sends the others far away.
    BattleMonster& Isolate(Vec3 position);
    BattleMonster& CallBoss();

    static const BigInt& Lethal();
    static void Kill(IBattleTarget& target) { target.SetSkillDamage(Lethal(), false, 0); }
    std::shared_ptr<Data_Skill> Skill(int id) const;
    Data_Ability& Ability() const { return *user->AbilityData(); }
    static Type_AttackerState HeroState() { return *MessageManager::Ask<Get_Hero_State>(); }
    Names PopupNames() const;

    TableFixture<Table::Stage> stages;
    std::shared_ptr<Data_Save> save = FixtureSave(Fixture::LateGame);
    /// The opponent of a duel; a copy of the player unless a test brings its own.
    std::shared_ptr<Data_User> rival;
    std::vector<Msg_Popup> popups;
};

/// Runs at 60 and at 10 frames a second.
class BattleTestAtBothRates : public BattleTest, public testing::WithParamInterface<int> {
protected:
    BattleTestAtBothRates() { step = 1.0f / static_cast<float>(GetParam()); }
};

#define AT_BOTH_RATES(Suite)             \
    using Suite = BattleTestAtBothRates; \
    INSTANTIATE_TEST_SUITE_P(Fps, Suite, testing::Values(60, 10), testing::PrintToStringParamName())
