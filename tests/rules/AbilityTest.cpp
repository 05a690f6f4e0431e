/*
 * Checks how the hero's final stats grow out of separate layers: trained levels, options,
 * equipment, collections, pets, passives, grade and buffs. The fixture loads a hero without levels
 * and fills the tables with round numbers; a test then adds layers through the setters and reads
 * the getters. Rates are in thousandths, so 300 means 30 %. Chances are checked by handing the
 * random draws to the roll in the order it asks for them.
 */
#include "frame/define/ConstantSets.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Buff.h"
#include "rules/Data_Costume.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_GradeStat.h"
#include "rules/Data_InventoryInbox.h"
#include "rules/Data_Pet.h"
#include "rules/IPassiveSkills.h"
#include "rules/RulesTest.h"
#include "tables/Artifact.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/Pet.h"
#include "tables/PetSkill.h"
#include "tables/Skill.h"
#include "tables/StageGrade.h"

namespace {

using enum Type_Stat;
using Stats = std::initializer_list<std::pair<Type_Stat, int>>;

std::shared_ptr<Data_Skill> MakeSkill(const Table::Skill& row) {
    auto skill = std::make_shared<Data_Skill>();
    skill->Set(row, 1, 0, nullptr);
    return skill;
}

class Ability : public RulesTest {
protected:
    Ability() { hero->Load({}, {}, {}, 0); }

    /// Grade options can hold any stat, so they stand in for every layer.
    void Give(Stats stats) {
        // The new list replaces the one from an earlier call, which lets a test try several rates
        // in a loop.
        RecordList<Data_GradeStat> options;
        for (const auto& [stat, value] : stats)
            options.emplace_back(std::make_shared<Data_GradeStat>())->Set(stat, 1, value, false);
        hero->UpdateGradeOptions(options, true);
    }
    void Buff(Type_Stat stat, int value, float seconds = 10) {
        hero->AddBuff(std::make_shared<Data_Buff>(stat, value, seconds));
    }
    void AddPet(int id) { pets->push_back(std::make_shared<Data_Pet>(Table::Pet::GetEntity(id), hero)); }
    std::pair<BigInt, int> Roll(std::initializer_list<int> draws, bool boss = false) {
        // Starts at a value no expected roll has, so an unset result shows up; 0 to 3 tell how far
        // the critical chain went.
        int critical = -1;
        const BigInt damage = WithDraws(draws, [&] { return hero->GetResultAttackPoint(boss, critical); });
        return {damage, critical};
    }

    TableFixture<Table::StageGrade> grades{{{.grade = 1, .multiple = 2}, {.grade = 2, .multiple = 7}}};
    TableFixture<Table::PetSkill> petSkills{std::vector<Table::PetSkill>(10, {.value = 300})};
    TableFixture<Table::Skill> skills{std::vector<Table::Skill>(32, {.value = 500})};
    std::shared_ptr<Data_Ability> hero = std::make_shared<Data_Ability>();
    std::shared_ptr<RecordList<Data_Pet>> pets = std::make_shared<RecordList<Data_Pet>>();
};

TEST_F(Ability, ANewPlayerHasTheBaseStatsAndOneLevelOfEach) {
    // The second round shows that loading starts from zero again instead of adding to the levels
    // of the first login.
    for (int login = 0; login < 2; ++login) {
        hero->Load(std::vector(31, 1), std::vector(31, 0), std::vector(40, 0), 0);
        EXPECT_EQ(hero->Attack(), 1);
        EXPECT_EQ(hero->MaxHP(), 51);
        EXPECT_EQ(hero->HPRecovery(), 2);
        EXPECT_EQ((std::vector{hero->CriticalRate(), hero->CriticalValue(), hero->SuperCriticalRate(),
                               hero->SuperCriticalValue(), hero->HyperCriticalRate(), hero->HyperCriticalValue(),
                               hero->Hit(), hero->Avoid(), hero->AttackSpeed()}),
                  (std::vector<int64_t>{11, 60, 0, 0, 1, 1, 10, 10, 100}));
        EXPECT_EQ(hero->MoveSpeed(), 10);
        EXPECT_FLOAT_EQ(hero->PlayAttackSpeed(), 0.4f);
    }
}

TEST_F(Ability, RatesAddUpThenTheLateMultipliersTruncateInOrder) {
    Give({{Attack, 7}, {AddAttack, 300}, {AddAttack2, 9000}, {HP, 1}, {AddHP, 150}, {AddSuperHP, 333}});
    hero->UpdatePassiveSkill({MakeSkill(skills[ID_Skill::P_AttackUp]), MakeSkill(skills[ID_Skill::P_AvoidUp])});
    hero->SetGrade(2, false);
    // There is no row for grade 5, so grade 2 and its multiple of 7 stay.
    hero->SetGrade(5, false);
    Buff(AddAttack, 100);
    Buff(AddAttack2, 250);
    // AddSuperHP counts from the options and AddAttack2 from buffs; the two values of 9000 sit in
    // the other place and must not be read.
    Buff(AddSuperHP, 9000);
    EXPECT_EQ(hero->Attack(), 112);  // 7 +90 % = 13, +25 % = 16, x 7
    EXPECT_EQ(hero->MaxHP(), 541);   // 51 +15 % = 58, x 7 = 406, +33.3 %
    EXPECT_EQ(hero->Avoid(), 15);
    EXPECT_EQ(hero->CurrentHP, 0);

    hero->Reset({}, true);
    // Reset drops the buffs and keeps the passives: 7 +80 % = 12, x 7 = 84.
    EXPECT_EQ(hero->Attack(), 84);
    EXPECT_EQ(hero->CurrentHP, 5'410'000'000'000);
}

TEST_F(Ability, SpeedsAndTheCriticalRateHaveLimits) {
    Give({{CriticalRate, 1490}, {AddCriticalRate, 500}, {AddMoveSpeed, 5000}});
    EXPECT_EQ(hero->CriticalRate(), 1000);
    EXPECT_EQ(hero->MoveSpeed(), 30);
    // A rate of 500 halves the base pause of 0.4 and 900 leaves a tenth of it; past the limit, 910
    // and 1500 share one pause.
    const std::pair<int, float> pauses[] = {{500, 0.2f}, {900, 0.04f}, {910, 0.08f}, {1500, 0.08f}};
    for (const auto& [rate, pause] : pauses) {
        Give({{AddAttackSpeed, rate}});
        EXPECT_NEAR(hero->PlayAttackSpeed(), pause, 1e-6) << rate;
    }
}

TEST_F(Ability, SuperCriticalsWaitForTheFullyTrainedCriticalRate) {
    Give({{SuperCriticalRate, 100}, {SuperCriticalValue, 40}, {AddSuperCriticalValue, 500}});
    EXPECT_EQ(hero->LevelUpStat(CriticalRate, 999), 999);
    EXPECT_EQ(hero->SuperCriticalRate(), 0);
    EXPECT_EQ(hero->SuperCriticalValue(), 0);
    EXPECT_EQ(hero->LevelUpStat(CriticalRate, 10), 1000);
    // The trained level has stopped at 1000, and the options now count: 100 for the rate and 40
    // +50 % = 60 for the value.
    hero->UpdateStat();
    EXPECT_EQ(hero->SuperCriticalRate(), 100);
    EXPECT_EQ(hero->SuperCriticalValue(), 60);
}

TEST_F(Ability, TheThreeKindsOfLevelAreSeparate) {
    hero->LevelUpStat(CriticalValue, 2);
    EXPECT_EQ(hero->LevelUpLevelStat(CriticalValue, 500), 200);
    EXPECT_EQ(hero->LevelUpAwakeningStat(CriticalValue, 500), 300);
    // The base of 50, then 2 trained levels of 10, 200 of 30 and 300 of 100; the last two kinds
    // stop at their own caps although 500 were asked for.
    EXPECT_EQ(hero->CriticalValue(), 50 + 20 + 6000 + 30'000);
    hero->ResetLevelStat();
    EXPECT_EQ(hero->GetLevelStatLevel(CriticalValue), 0);
    EXPECT_EQ(hero->CriticalValue(), 50 + 20 + 30'000);
}

TEST_F(Ability, EquippingRemovesAllThatThePreviousItemGave) {
    TableFixture<Table::Equipment> rows({{.type = 0, .base_stat_value = 200'000},
                                         {.type = 0, .base_stat_value = 100},
                                         {.type = 1, .base_stat_value = 10}});
    Data_Equipment poweredSword(rows[0]), plainSword(rows[1]);
    const auto shield = std::make_shared<Data_Equipment>(rows[2]);
    poweredSword.SetPower(10);
    shield->SetPower(1);
    // With the base of 50 this makes exactly 1000 HP, so the bonuses below can be read directly:
    // 150 from the shield's value and 300 from its power.
    Give({{Attack, 10}, {HP, 950}});

    hero->SetEquipment(*shield, false);
    hero->SetEquipment(poweredSword, true);
    EXPECT_EQ(hero->CriticalValue(), 100);
    hero->SetEquipment(plainSword, true);
    EXPECT_EQ(hero->CriticalValue(), 50);
    EXPECT_EQ(hero->Attack(), 25);
    EXPECT_EQ(hero->MaxHP(), 1000 + 150 + 300);

    const RecordList<Data_InventoryInbox> slots{std::make_shared<Data_InventoryInbox>(0, shield, false),
                                                std::make_shared<Data_InventoryInbox>(1, nullptr, true)};
    hero->SetInboxEquipment(slots, false);
    hero->SetEquipmentLevelValue(Type_Equipment::Shield, 7);
    // Max names no equipment slot, so this second 7 goes nowhere.
    hero->SetEquipmentLevelValue(Type_Equipment::Max, 7);
    // The inbox gives half of what wearing the same shield gives: 75 and 150.
    EXPECT_EQ(hero->MaxHP(), 1450 + 75 + 150 + 7);
    slots[0]->SetEquipment(nullptr);
    hero->SetInboxEquipment(slots, true);
    EXPECT_EQ(hero->MaxHP(), 1457);
}

TEST_F(Ability, CollectionsCountOnceHoweverOftenTheyAreSet) {
    TableFixture<Table::Artifact> artifactRows{std::vector<Table::Artifact>(10, {.upgrade_value = 10})};
    const Table::Costume costume{.own_stat = {{14, 50}, {14, 70}}};
    RecordList<Data_Artifact> artifacts;
    for (int id = 0; id < 10; ++id) artifacts.push_back(std::make_shared<Data_Artifact>(id, id + 1, 0));
    Data_DicePower dice;
    dice.Set(0, 1, {100, -5, 1000, 25, 0});
    // The sixth value has no stat to go to, and the -5 in the other group must not lower the HP.
    dice.Set(5, 1, {100, 0, 0, 25, 0, 77});
    // Max and -3 lie outside the stats and must be dropped rather than used as an index.
    Give({{Attack, 1000}, {HP, 950}, {Max, 5}, {static_cast<Type_Stat>(-3), 5}});
    for (int pass = 0; pass < 2; ++pass) {
        hero->SetCostume({std::make_shared<Data_Costume>(costume, true, false),
                          std::make_shared<Data_Costume>(costume, false, true)});
        hero->SetArtifact(artifacts);
        hero->SetDicePowerStat(dice);
    }
    // 1000 +21 %: 100 from each of the two dice groups and 10 from the level 1 artifact.
    EXPECT_EQ(hero->Attack(), 1210);
    EXPECT_EQ(hero->MaxHP(), 1020);
    EXPECT_EQ(hero->HPRecovery(), 2);
    EXPECT_EQ(hero->CriticalValue(), 103);
    // Just one of the two costumes counts, with 70 instead of 50 + 70; the 40 comes from the level
    // 4 artifact.
    EXPECT_EQ(hero->AddGold(), 70 + 40);
    EXPECT_EQ(hero->AddExp(), 50);
}

TEST_F(Ability, PetSkillsFollowTheOwnersList) {
    Give({{HPRecovery, 9}});
    // The hero holds this same list, not a copy: pets added later count after UpdatePetSkill(),
    // and the block chance below follows the list even without that call.
    hero->SetPetSkill(pets);
    for (int id = 0; id < 10; ++id) AddPet(id);
    hero->UpdatePetSkill();
    EXPECT_EQ(hero->MaxHP(), 65);
    EXPECT_EQ(hero->HPRecovery(), 13);
    EXPECT_EQ((std::vector{hero->CriticalValue(), hero->Hit(), hero->AddGold(), hero->AddExp()}),
              (std::vector<int64_t>{65, 13, 300, 300}));

    const auto block = [&] { return hero->BackwardBlock(); };
    AddPet(ID_PetSkill::BackwardBlock);
    // The draw has to be below the pet's 300; once the list is empty, no draw is made at all.
    EXPECT_TRUE(WithDraws({299}, block));
    EXPECT_FALSE(WithDraws({300}, block));
    pets->clear();
    EXPECT_FALSE(WithDraws({}, block));
}

TEST_F(Ability, AdvertBuffsAreFlagsOnly) {
    hero->SetAllAdBuff();
    hero->SetAdBuff({0, 9, 9, 0});
    EXPECT_EQ((std::vector{hero->IsAttackBuff(), hero->IsGoldBuff(), hero->IsUpgradeStone()}),
              (std::vector{false, true, false}));
    EXPECT_EQ(hero->MaxHP(), 50);
}

TEST_F(Ability, CriticalsChainAndCompound) {
    using Hit = std::pair<BigInt, int>;
    hero->LevelUpStat(CriticalRate, 1000);
    Give({{Attack, 101},
          {CriticalValue, 450},
          {SuperCriticalRate, 200},
          {SuperCriticalValue, 1000},
          {HyperCriticalRate, 100},
          {HyperCriticalValue, 100}});
    // 101 +50 % = 151. A draw of 200 is not below the super rate of 200, so the chain stops after
    // its first link.
    EXPECT_EQ(Roll({999, 200}), Hit(151, 1));
    EXPECT_EQ(Roll({999, 199, 100}), Hit(302, 2));
    hero->SetAllAdBuff();
    // The advert buff doubles the damage, but not the attack before the criticals: that would give
    // 202, 303, 606 and then 666.
    EXPECT_EQ(Roll({999, 199, 99}), Hit(664, 3));
    Buff(CriticalRate, -2000);
    // With the rate pushed below zero the hit is settled without a draw.
    EXPECT_EQ(Roll({}), Hit(202, 0));
}

TEST_F(Ability, TheBossPassiveActsOnBossesOnly) {
    struct Passives : IPassiveSkills {
        std::shared_ptr<Data_Skill> GetPassive(int id) const override {
            return id == 24 ? MakeSkill(Table::Skill::GetEntity(id)) : nullptr;
        }
    };
    auto passives = std::make_shared<Passives>();
    Give({{Attack, 100}});
    hero->Reset(passives, false);
    EXPECT_EQ(Roll({999}, true).first, 150);
    EXPECT_EQ(Roll({999}, false).first, 100);
    // The hero does not keep the passives alive: when this last owner lets go, the bonus ends.
    passives.reset();
    EXPECT_EQ(Roll({999}, true).first, 100);
}

TEST_F(Ability, BuffsStackAndRunOutOneByOne) {
    Buff(Hit, 5, 1);
    Buff(Hit, 7, 2);
    Buff(Hit, 100, 0);
    Buff(Unbeatable, 1, 0);
    // The 100 with 0 seconds adds nothing, whereas Unbeatable with 0 seconds is still found until
    // the next update.
    EXPECT_EQ(hero->Hit(), 22);
    EXPECT_TRUE(hero->HasBuff(Unbeatable));
    hero->UpdateBuff(1);
    EXPECT_EQ(hero->Hit(), 17);
    EXPECT_FALSE(hero->HasBuff(Unbeatable));
    hero->UpdateBuff(5);
    EXPECT_EQ(hero->Hit(), 10);
}

}  // namespace
