/*
 * Checks how rows are looked up, searched, sorted and visited through the static functions of a
 * table type, and what a fixture does to the rows it covers. The four rewards 10, 90, 20 and 50
 * sit at positions 0 to 3.
 */
#include <gtest/gtest.h>

#include "tables/Attendance.h"
#include "tables/TableFixture.h"

namespace {

using Table::Attendance;

bool PaysWell(const Attendance& row) { return row.reward >= 50; }
bool Never(const Attendance&) { return false; }
bool PaysLess(const Attendance& a, const Attendance& b) { return a.reward < b.reward; }

std::vector<int> Positions(const std::vector<const Attendance*>& rows) {
    std::vector<int> positions;
    for (const Attendance* row : rows) positions.push_back(row->Index);
    return positions;
}

class RowTest : public testing::Test {
    TableFixture<Attendance> _days{{.reward = 10}, {.reward = 90}, {.reward = 20}, {.reward = 50}};
};

TEST_F(RowTest, APositionOutsideTheTableFailsOrAnswersNone) {
    EXPECT_EQ(Attendance::GetEntity(3).reward, 50);
    EXPECT_EQ(Attendance::TryGetEntity(0), &Attendance::GetEntity(0));
    for (int outside : {-1, 4}) {
        EXPECT_EQ(Attendance::TryGetEntity(outside), nullptr);
        EXPECT_THROW(Attendance::GetEntity(outside), std::out_of_range);
    }
}

TEST_F(RowTest, SearchesGoInRowOrderUnlessSorted) {
    EXPECT_EQ(Attendance::FindEntity(PaysWell)->Index, 1);
    EXPECT_EQ(Attendance::FindEntity(Never), nullptr);
    EXPECT_EQ(Positions(Attendance::FindEntities(PaysWell)), (std::vector{1, 3}));
    // Rows 1 and 3 pay 90 and 50, so sorting by reward turns their order round.
    EXPECT_EQ(Positions(Attendance::FindEntities(PaysWell, PaysLess)), (std::vector{3, 1}));

    std::vector<int> visited;
    const auto visit = [&](const Attendance& row) { visited.push_back(row.Index); };
    Attendance::ForEachEntity(visit);
    Attendance::ForEachEntity(visit, Never);
    Attendance::ForEachEntity(visit, PaysWell, PaysLess);
    // The plain visit adds 0 to 3, the filter Never adds nothing, and the sorted visit adds 3 and
    // 1.
    EXPECT_EQ(visited, (std::vector{0, 1, 2, 3, 3, 1}));
}

TEST_F(RowTest, AFixtureGivesTheEarlierRowsBackWhereTheyWere) {
    const Attendance* kept = &Attendance::GetEntity(1);
    {
        // The empty vector is spelled out because the default constructor would copy the present
        // rows.
        TableFixture<Attendance> none(std::vector<Attendance>{});
        EXPECT_EQ(Attendance::CountEntities(), 0);
        EXPECT_THROW(Attendance::GetEntity(0), std::out_of_range);
    }
    // Swapping vectors hands over their storage, so pointers to the earlier rows hold again
    // afterwards.
    EXPECT_EQ(&Attendance::GetEntity(1), kept);
}

}  // namespace
