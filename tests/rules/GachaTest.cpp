/*
 * Checks how draw experience becomes a level, how levels pay rewards and how random numbers turn
 * into table rows. The first tests replace the ladder and equipment tables with a few rows and
 * feed scripted numbers through WithDraws, so each result can be worked out by hand. The later
 * ones leave the tables as they are and compare the counts of large draws with chances computed
 * from the rows.
 */
#include "rules/Data_Gacha.h"
#include "rules/RulesTest.h"
#include "tables/Artifact.h"
#include "tables/Equipment.h"
#include "tables/Gacha.h"
#include "tables/Pet.h"
#include "tables/Skill.h"

namespace {

class Gacha : public RulesTest {
protected:
    // A rate's position in its list is the grade it belongs to. The level 1 rates of type 0 add up
    // to 900'000 of a million, so a higher draw hits no grade.
    TableFixture<Table::Gacha> ladders{
        {{.type = 0, .level = 1, .rate = {600'000, 200'000, 100'000}},
         {.type = 0, .level = 2, .exp = 100, .reward_equipment_index = 7, .rate = {0, 1'000'000}},
         {.type = 0, .level = 3, .exp = 300, .reward_equipment_index = 8},
         {.type = 1, .level = 1, .rate = {0, 0, 1'000'000}}}};
    // sub_grade is a row's weight among the rows of its type and grade. Of the first three rows,
    // row 0 can't be drawn, row 1 has one chance in three and row 2 has two. No row has grade 2.
    TableFixture<Table::Equipment> equipment{{{.sub_grade = 0},
                                              {.sub_grade = 1},
                                              {.sub_grade = 2},
                                              {.grade = 1, .sub_grade = 1},
                                              {.type = 1, .sub_grade = 1}}};
};

TEST_F(Gacha, LevelsFollowTheDrawsUpToTheLastThreshold) {
    // The four integers are level, total, progress within the level and size of the step to the
    // next. 150 lies between 100 and 300, so it is level 2 with 150 - 100 = 50 of 300 - 100 = 200,
    // a rate of 0.25. 400 is cut to the last threshold, where the step is 0 and the rate is 1.
    const std::tuple<int, std::vector<int>, float> cases[] = {{0, {1, 0, 0, 100}, 0},
                                                              {99, {1, 99, 99, 100}, 0.99f},
                                                              {100, {2, 100, 0, 200}, 0},
                                                              {150, {2, 150, 50, 200}, 0.25f},
                                                              {400, {3, 300, 0, 0}, 1}};
    for (const auto& [exp, expected, rate] : cases) {
        const Data_Gacha gacha(Type_Gacha::Sword, exp, 1);
        EXPECT_EQ((std::vector{gacha.Level(), gacha.AccExp(), gacha.CurExp(), gacha.NextExp()}), expected);
        EXPECT_FLOAT_EQ(gacha.ExpRate(), rate);
        EXPECT_EQ(gacha.IsMaxLevel(), exp == 400);
    }
    Data_Gacha skills(Type_Gacha::Skill, 0, 1);
    EXPECT_EQ(skills.Gacha(10).size(), 10u);
    EXPECT_EQ(skills.AccExp(), 0);
    EXPECT_EQ(skills.ExpRate(), 0);
    EXPECT_FALSE(skills.HasReward());
}

TEST_F(Gacha, EachLevelRewardsOnce) {
    // Starting from 1 in the third argument leaves the rewards of levels 2 and 3 open.
    // GetLevelReward marks what it hands out as taken, so a second call returns nothing.
    Data_Gacha gacha(Type_Gacha::Sword, 300, 1);
    EXPECT_TRUE(gacha.HasReward());
    EXPECT_EQ(Describe(gacha.GetLevelReward()), "5/7x1 5/8x1");
    EXPECT_FALSE(gacha.HasReward());
    EXPECT_TRUE(gacha.GetLevelReward().empty());
    EXPECT_EQ(Describe(Data_Gacha(Type_Gacha::Sword, 299, 1).GetLevelReward()), "5/7x1");
}

TEST_F(Gacha, ARequestDrawsGradeThenRowAtTheLevelItStartedOn) {
    Data_Gacha gacha(Type_Gacha::Sword, 99, 1);
    // Draw 0 gives grade 0, then 0 picks row 1. 600'000 still belongs to grade 0, and 1 picks row
    // 2. 600'001 is grade 1, then 0 picks row 3. 800'001 is grade 2, which has no rows, so an
    // error is logged and no row number is drawn. 900'001 hits no grade and logs nothing.
    // Experience reaches 100 after the first item, yet level 1 rates apply throughout: level 2
    // would turn 600'000 into grade 1.
    EXPECT_EQ(WithDraws({0, 0, 600'000, 1, 600'001, 0, 800'001, 900'001}, [&] { return gacha.Gacha(5); }),
              (std::vector{1, 2, 3}));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Sword Grade:2"});
    // Draws that yield no row still count: 99 + 5 = 104.
    EXPECT_EQ(gacha.AccExp(), 104);
    EXPECT_EQ(gacha.Level(), 2);
}

TEST_F(Gacha, TheFirstLadderGivesEveryTypeItsRates) {
    // The type 1 ladder row puts its whole weight on grade 2, which has no equipment. Getting row
    // 4, of grade 0, means the 5 was measured against the 600'000 of type 0.
    EXPECT_EQ(WithDraws({5, 0}, [] { return Data_Gacha(Type_Gacha::Shield, 0, 1).Gacha(1); }), std::vector{4});
}

class ShippedGacha : public RulesTest {
protected:
    static constexpr int Million = 1'000'000;

    /// The draws must put each row within five standard deviations of its chance.
    template <class Row, class Chance>
    void ExpectChances(Type_Gacha type, int exp, Chance chanceOf, int draws = Million) {
        const std::vector<int> ids = Data_Gacha(type, exp, 1).Gacha(draws);
        // A failure here leaves this helper but not the test that called it, which carries on with
        // its next step.
        ASSERT_EQ(std::ssize(ids), draws);
        std::vector<int> counts(Row::CountEntities());
        for (int id : ids) ++counts.at(id);
        for (const Row& row : Row::Entities()) {
            const double chance = chanceOf(row);
            // A chance of 0 allows no deviation, so a single draw of such a row fails. With a
            // chance of 0.1 and a million draws, the count must lie within 5 * 300 = 1500 of
            // 100'000.
            EXPECT_NEAR(counts[row.Index], draws * chance, 5 * std::sqrt(draws * chance * (1 - chance)))
                << "gacha " << ToIndex(type) << ", experience " << exp << ", row " << row.Index;
        }
    }
};

TEST_F(ShippedGacha, EquipmentFollowsTheRatesOfItsOwnLadder) {
    const std::pair<Type_Gacha, Type_Equipment> kinds[] = {{Type_Gacha::Sword, Type_Equipment::Sword},
                                                           {Type_Gacha::Shield, Type_Equipment::Shield},
                                                           {Type_Gacha::Ring, Type_Equipment::Ring}};
    // A million draws at the top level, where a ladder stays for good; fewer at each level below, to keep it quick.
    constexpr int LowerLevelDraws = 200'000;
    for (const auto& kind : kinds) {
        const auto ladder =
            Table::Gacha::FindEntities([&](const auto& row) { return row.type == ToIndex(kind.first); });
        ASSERT_GT(ladder.size(), 1u);
        for (const Table::Gacha* level : ladder) {
            ASSERT_EQ(Data_Gacha(kind.first, level->exp, 1).Level(), level->level);
            const auto chanceOf = [&](const Table::Equipment& item) {
                // The bounds check has to come before rate is indexed by grade further down.
                if (item.type != ToIndex(kind.second) || item.grade >= std::ssize(level->rate)) return 0.0;
                int weights = 0;
                for (const auto& row : Table::Equipment::Entities()) {
                    if (row.type == item.type && row.grade == item.grade) weights += row.sub_grade;
                }
                // Dividing by 1e6 first makes the whole product floating point, so the integer
                // weights don't truncate it.
                return level->rate[item.grade] / 1e6 * item.sub_grade / weights;
            };
            ExpectChances<Table::Equipment>(kind.first, level->exp, chanceOf,
                                            level == ladder.back() ? Million : LowerLevelDraws);
        }
    }
}

TEST_F(ShippedGacha, SkillsAndArtifactsAreEquallyLikely) {
    const auto isHeroSkill = [](const auto& row) { return row.type != ToIndex(Type_Skill::Pet); };
    ExpectChances<Table::Skill>(Type_Gacha::Skill, 0, [&](const auto& skill) {
        return isHeroSkill(skill) ? 1.0 / std::ssize(Table::Skill::FindEntities(isHeroSkill)) : 0;
    });
    // A chance of 0.1 for each row can hold only while the table has exactly ten artifacts.
    ExpectChances<Table::Artifact>(Type_Gacha::Artifact, 0, [](const auto&) { return 0.1; });
}

TEST_F(ShippedGacha, PetsShareTheChanceOfTheirGrade) {
    ExpectChances<Table::Pet>(Type_Gacha::Pet, 0, [](const auto& pet) {
        const auto peers = Table::Pet::FindEntities([&](const auto& row) { return row.grade == pet.grade; });
        // Pets of grade 3 must never appear, and a grade above 3 makes at() throw.
        return std::array{0.7, 0.2, 0.1, 0.0}.at(pet.grade) / std::ssize(peers);
    });
}

}  // namespace
