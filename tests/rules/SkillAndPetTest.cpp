/*
 * Checks levels, values, texts and slots of skills, then the same for pets, whose stats derive
 * from the hero's. Table rows are mostly identical or nearly empty, so expected numbers can be
 * traced to a few fields. Skills share one Data_SkillSlot with the fixture, and pets share one
 * Data_Ability, so a change made there shows in objects built before it.
 */
#include <limits>
#include <regex>

#include "frame/define/ConstantSets.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Pet.h"
#include "rules/Data_PetSlot.h"
#include "rules/Data_SkillSlot.h"
#include "rules/RulesTest.h"
#include "tables/Pet.h"
#include "tables/PetSkill.h"
#include "tables/Skill.h"

namespace {

class Skills : public RulesTest {
protected:
    // Rows are looked up here, so a test that edits a row does so before calling this.
    Data_Skill Make(int id, int level, int copies = 0) {
        Data_Skill skill;
        skill.Set(rows[id], level, copies, slots);
        return skill;
    }

    // With 32 equal rows, differences between skills come from the id alone.
    TableFixture<Table::Skill> rows{std::vector<Table::Skill>(32, {.type = 1,
                                                                   .duration = 2000,
                                                                   .applytime = 3000,
                                                                   .trigger_rate = 100,
                                                                   .value = 1000,
                                                                   .attack_count = 4,
                                                                   .space = 500,
                                                                   .cooltime = 10'000,
                                                                   .levelup_value1 = 500,
                                                                   .levelup_value2 = 1000,
                                                                   .levelup_value1_grade2 = 200,
                                                                   .explain_key = 1})};
    std::shared_ptr<Data_SkillSlot> slots = std::make_shared<Data_SkillSlot>();
};

TEST_F(Skills, LevelsCostCopiesExceptTheUnlock) {
    struct Case {
        int level;
        bool power;
        int levelAfter, spent;
    };
    const Case cases[] = {
        {0, false, 1, 0}, {49, false, 50, 5}, {50, false, 50, 0}, {50, true, 51, 10}, {80, true, 70, 0}};
    for (const Case& step : cases) {
        Data_Skill skill = Make(0, step.level, 12);
        step.power ? skill.PowerUp() : skill.LevelUp();
        EXPECT_EQ(skill.Level(), step.levelAfter);
        EXPECT_EQ(skill.Amount(), 12 - step.spent);
    }
}

TEST_F(Skills, OnlyASkillsOwnNumbersGrow) {
    const Data_Skill heal = Make(ID_Skill::A_Heal, 50);
    // Level 1 adds nothing, so level 50 has 49 steps of 10: 1000 + 490 = 1490.
    EXPECT_EQ(heal.GetValue(false), 1490);
    EXPECT_EQ(heal.GetValue(true), 1520);
    // The table holds times in thousandths and space in hundredths, so 2000 becomes 2 and 500
    // becomes 5. These stay at their base values at level 50.
    EXPECT_FLOAT_EQ(heal.Duration(), 2);
    EXPECT_FLOAT_EQ(heal.ApplyTime(), 3);
    EXPECT_FLOAT_EQ(heal.Space(), 5);
    EXPECT_EQ(heal.TriggerRate(), 100);
    EXPECT_EQ(heal.AttackCount(), 4);
}

TEST_F(Skills, DescriptionsPreviewTheNextLevelWithTheCurrentCooldown) {
    SetTexts({{.key = 1, .ko = "{0}|{1}|{2}"}});
    // The preview for level 25 shows level 26, which is 25 steps: 1000 + 25 * 10 = 1250, printed
    // as 125.0%. Each group of ids fills the placeholders with different numbers, and a
    // placeholder without a number stays in the text as it is.
    const std::pair<std::vector<int>, const char*> cases[] = {{{0, 1, 2, 3, 6}, "125.0%|8.5|{2}"},
                                                              {{4, 7, 10, 14}, "4.5|125.0%|8.5"},
                                                              {{5, 28, 29}, "125.0%|3.0|8.5"},
                                                              {{8}, "6|125.0%|8.5"},
                                                              {{9, 11, 13, 15, 31}, "125.0%|6|8.5"},
                                                              {{12}, "6.25|8.5|{2}"},
                                                              {{30}, "4.5|8.5|{2}"},
                                                              {{16, 17, 18, 23}, "125.0%|{1}|{2}"},
                                                              {{19, 20, 22}, "15.0%|125.0%|{2}"},
                                                              {{21}, "15.0%|{1}|{2}"},
                                                              {{24, 25, 26, 27}, ""}};
    // The lazy match ends at the nearest closing tag; a greedy one would swallow everything
    // between the first and the last tag.
    const std::regex white("<color=#FFFFFF>(.*?)</color>");
    for (const auto& [ids, expected] : cases) {
        for (int id : ids) {
            Data_Skill skill = Make(id, 25);
            // A reduction of 155 turns 10 seconds into 8.45, which the texts show as 8.5.
            skill.SetCooltimeMinus(155);
            EXPECT_FLOAT_EQ(skill.GetCoolTime(), 8.45f);
            EXPECT_EQ(std::regex_replace(skill.Explain_Next(), white, "$1"), expected) << id;
        }
    }
    EXPECT_EQ(Make(21, 1).Explain(), "<color=#FFFFFF>10.0%</color>|{1}|{2}");
}

TEST_F(Skills, EquippingTakesTheFirstEmptySlotOfItsRangeOrFails) {
    rows[17].type = rows[18].type = ToIndex(Type_Skill::Passive);
    // The first five places of a group take active skills and the last three passive ones; -1
    // marks an empty place. Group 2 is given a single place, so it has none for a passive skill.
    slots->Set({{0, -1, -1, -1, -1, 16, -1, -1}, {-1}});
    const Data_Skill passive = Make(17, 1);
    // The first empty passive place is the seventh, which opens at level 30, so 29 fails. Later
    // refusals come from a skill already in the group, an id without a row and a group without a
    // passive place.
    EXPECT_FALSE(slots->SetEquip(29, 1, 17));
    EXPECT_TRUE(slots->SetEquip(30, 1, 17));
    EXPECT_FALSE(slots->SetEquip(99, 1, 17));
    EXPECT_TRUE(slots->SetEquip(10, 1, 3));
    EXPECT_FALSE(slots->SetEquip(99, 1, 500));
    EXPECT_FALSE(slots->SetEquip(99, 2, 18));
    EXPECT_TRUE(passive.IsEquip(1));
    EXPECT_FALSE(passive.IsEquip(2));

    slots->SetDirectEquip(1, 5, 3);
    slots->SetUnequip(1, 3);
    slots->SetUnequip(1, 9);
    // Groups and places count from 1. Writing to 0 or 9 changes nothing, and reading from such a
    // group gives -1.
    for (int missing : {0, 9}) {
        slots->SetDirectEquip(missing, 1, 7);
        slots->SetDirectEquip(1, missing, 7);
        EXPECT_EQ(slots->GetSkillID(missing, 1), -1);
    }
    EXPECT_EQ(slots->GetSkillIDs(1), (std::vector{0, -1, -1, -1, 3, 16, 17, -1}));
    EXPECT_FALSE(slots->IsEquip(7));
    EXPECT_TRUE(slots->IsEquip(16));
}

class Pets : public Skills {
protected:
    // The member initializers have run by the time this body starts, so hero exists even though it
    // is declared further down.
    Pets() { hero->Load({1000, 0, 950}, {}, {}, 0); }

    // Nothing in a pet row names its skill: pet 0 uses row 0 here and pet 1 uses row 1.
    TableFixture<Table::PetSkill> petSkills{
        {{.value = 100, .levelup_value = 20, .description = 1},
         {.type = 1, .cooltime = 12, .value = 2000, .levelup_value = 500, .skill_id = 25, .description = 2}}};
    TableFixture<Table::Pet> pets{
        {{.attack = 100, .hp = 500, .attack_speed = 1400, .move_speed = 750, .lv_attack = 5, .lv_attack_speed = 10},
         {}}};
    std::shared_ptr<Data_Ability> hero = std::make_shared<Data_Ability>();
};

TEST_F(Pets, StatsAreSharesOfTheHeros) {
    Data_Pet pet(pets[0], hero);
    pet.SetLevel(10);
    pet.Reset();
    EXPECT_EQ(pet.CurrentHP, 500);
    EXPECT_EQ(pet.MoveSpeed(), 7);
    EXPECT_FLOAT_EQ(pet.PlayAttackSpeed(), 0.2f);
    EXPECT_FLOAT_EQ(pet.PlayAttackAniSpeed(), 2.8f);
    // Each level adds 5 to the base of 100, the first one included: level 10 has 150 and level 11
    // has 155.
    EXPECT_EQ(pet.GetStatRateNextValue(Type_Stat::Attack), 155);
    EXPECT_EQ(WithDraws({}, [&] { return pet.GetStatValue(Type_Stat::Attack, false); }), 150);
    // A pet's attack of 150 is a share in thousandths, so 1050 * 0.15 = 157.5 is cut to 157.
    // Attack uses one random number, while reading the plain stat uses none.
    EXPECT_EQ(WithDraws({0}, [&] { return pet.Attack(); }), 157);  // of a critical 1050
}

TEST_F(Pets, StarsRaiseTheLevelCapAndNeverLowerTheLevel) {
    Data_Pet pet(pets[0], hero);
    pet.AddAmount(1);
    EXPECT_EQ(pet.Level(), 1);
    // Caps lie at most 50 levels apart, so 60 attempts always reach the next one. The sixth StarUp
    // finds the pet at 5 stars and changes nothing, and the cap of 200 is the same for 4 and 5
    // stars.
    for (int cap : {20, 50, 100, 150, 200, 200}) {
        for (int meal = 0; meal < 60; ++meal) pet.LevelUp();
        EXPECT_EQ(pet.Level(), cap);
        pet.StarUp();
    }
    EXPECT_EQ(pet.Star(), 5);
    EXPECT_TRUE(pet.IsMaxLevel() && pet.IsFull());
}

TEST_F(Pets, CopiesStopAtTheLargestCountInsteadOfWrappingAround) {
    constexpr int Most = std::numeric_limits<int>::max();
    Data_Pet pet(pets[0], hero);
    Data_Skill skill = Make(0, 1);
    // The second grant would exceed the range of int, so the sum has to be capped before it is
    // stored.
    for (int grant = 0; grant < 2; ++grant) {
        pet.AddAmount(Most);
        skill.AddAmount(Most);
    }
    EXPECT_EQ(pet.Amount(), Most);
    EXPECT_EQ(skill.Amount(), Most);
    pet.SetMinusAmount(Most - 5);
    skill.SetMinusAmount(Most - 5);
    EXPECT_EQ(pet.Amount(), 5);
    EXPECT_EQ(skill.Amount(), 5);
}

TEST_F(Pets, SkillsGrowWithStarsAndOutliveTheirPet) {
    SetTexts({{.key = 1, .ko = "{0}"}, {.key = 2, .ko = "{0} {1}"}});
    Data_Pet helper(pets[0], hero);
    helper.SetStar(3);
    // Three stars add 3 * 20 to 100, and 160 thousandths read as 16.0%. A skill of type 0 has no
    // attack skill.
    EXPECT_EQ(helper.PetSkill()->Description(), "<color=#00FFFF>16.0%</color>");
    EXPECT_EQ(helper.PetSkill()->AttackSkillData(), nullptr);

    auto fighter = std::make_unique<Data_Pet>(pets[1], hero);
    // The pointer is taken before the stars change and must see their effect: 2000 + 2 * 500 =
    // 3000. It also keeps the skill alive after the pet is destroyed. Stars raise the value but
    // leave the skill's level at 1.
    const std::shared_ptr<Data_Skill> attack = fighter->PetSkill()->AttackSkillData();
    fighter->SetStar(1);
    fighter->StarUp();
    EXPECT_EQ(fighter->PetSkill()->Description(), "<color=#00FFFF>300.0%</color> <color=#00FFFF>12.0</color>");
    fighter.reset();
    EXPECT_EQ(attack->ID(), 25);
    EXPECT_EQ(attack->Level(), 1);
    EXPECT_EQ(attack->GetValue(true), 3000);
    EXPECT_EQ(attack->GetCoolTime(), 12);
}

TEST_F(Pets, AGroupHoldsThreeDifferentPets) {
    Data_PetSlot groups;
    groups.Set({{-1, 4, -1}});
    // Pet 4 is already in the group. Pets 0 and 2 then fill the gaps on both sides of it, which
    // leaves no room for pet 3.
    EXPECT_FALSE(groups.SetPlace(1, 1, 4));
    EXPECT_TRUE(groups.SetPlace(1, 1, 0));
    EXPECT_TRUE(groups.SetPlace(1, 1, 2));
    EXPECT_FALSE(groups.SetPlace(1, 1, 3));
    EXPECT_FALSE(groups.SetPlace(1, 2, 3));
    groups.SetReturn(1, 4);
    // Returning pet 4 empties its place without moving the others. Group 2 reads as three empty
    // places although Set received no list for it.
    EXPECT_EQ(groups.GetPetIDs(1), (std::vector{0, -1, 2}));
    EXPECT_EQ(groups.GetPetIDs(2), (std::vector{-1, -1, -1}));
    // Places count from 1, so pet 2 at the end gives 3. A pet that isn't in group 1 gives 0, while
    // asking group 2 gives -1.
    EXPECT_EQ((std::vector{groups.GetPetSlotIndex(1, 2), groups.GetPetSlotIndex(1, 4), groups.GetPetSlotIndex(2, 2)}),
              (std::vector{3, 0, -1}));
}

}  // namespace
