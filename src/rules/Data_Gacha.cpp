/*
 * Draws gacha results and keeps the level that some of those draws raise. The level is never
 * stored by itself: UpdateExp works it out from the accumulated experience and the kind's ladder
 * of Table::Gacha rows, in the constructor and again after each batch of equipment. That level
 * picks the grade rates for the next batch and decides which rewards GetLevelReward hands out.
 * Skill, artifact and pet draws leave experience and level alone.
 */
#include "rules/Data_Gacha.h"

#include <map>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "rules/GameFormula.h"
#include "rules/Item.h"
#include "rules/SmallTables.h"
#include "tables/Artifact.h"
#include "tables/Equipment.h"
#include "tables/Gacha.h"
#include "tables/Pet.h"
#include "tables/Skill.h"

namespace {

// Keeps the table's order. UpdateExp and GetLevelReward both need the rows to rise in exp and
// level.
std::vector<const Table::Gacha*> LadderOf(Type_Gacha type) {
    return Table::Gacha::FindEntities([&](const auto& row) { return row.type == ToIndex(type); });
}

/// Nothing when the draw falls past the sum of the rates.
std::optional<int> DrawGrade(const std::vector<int>& ratesPerMillion) {
    // With rates of 600000 and 300000, a draw of 750000 leaves 150000 after grade 0 and falls
    // below zero at grade 1. A draw of 950000 still has 50000 left at the end and gives no grade.
    int rest = Random::Range(0, 1'000'000);
    for (int grade = 0; grade < std::ssize(ratesPerMillion); ++grade) {
        rest -= ratesPerMillion[grade];
        if (rest <= 0) return grade;
    }
    return std::nullopt;
}

// The rows must not be empty, since at() throws then.
template <class Row>
int DrawOneOf(const std::vector<const Row*>& rows) {
    return rows.at(Random::Range(0, static_cast<int>(rows.size())))->Index;
}

// Calls `draw` once per result, so repeats are possible. A count of 0 or less gives an empty list.
template <class Draw>
std::vector<int> Repeat(int count, Draw draw) {
    std::vector<int> ids;
    for (int made = 0; made < count; ++made) ids.push_back(draw());
    return ids;
}

}  // namespace

Data_Gacha::Data_Gacha(Type_Gacha gachaType, int exp, int lastRewardLevel)
    : _type(gachaType), _accExp(exp), _lastRewardLevel(lastRewardLevel) {
    UpdateExp();
}

// The names are picked by the enum's index, so they must stay in the enum's order.
std::string_view Data_Gacha::NameOf(Type_Gacha type) {
    constexpr std::array<std::string_view, 6> Names{"Sword", "Shield", "Skill", "Artifact", "Ring", "Pet"};
    return EntryOr(Names, ToIndex(type), std::string_view("Max"));
}

void Data_Gacha::UpdateExp() {
    const auto ladder = LadderOf(_type);
    // Finds the first threshold still ahead; the row before it is the current level. With
    // thresholds 0, 100 and 300, a total of 150 gives the second row, 50 points of progress and
    // 200 as the span to the next level.
    const auto next = std::ranges::find_if(ladder, [&](const auto* row) { return row->exp > _accExp; });
    // Either the kind has no ladder or the total is below its first threshold, so there is no
    // earlier row to step back to.
    if (next == ladder.begin()) return;
    const Table::Gacha& current = **std::prev(next);
    _level = current.level;
    _isMaxLevel = next == ladder.end();
    // Drops the surplus before the progress is computed, which makes that progress 0 at the last
    // level.
    if (_isMaxLevel) _accExp = current.exp;
    _curExp = _accExp - current.exp;
    _nextExp = _isMaxLevel ? 0 : (*next)->exp - current.exp;
}

float Data_Gacha::ExpRate() const {
    // Both progress numbers are 0 here, so a full bar has to be answered separately.
    if (_isMaxLevel) return 1;
    return _nextExp > 0 ? static_cast<float>(_curExp) / static_cast<float>(_nextExp) : 0;
}

RecordList<Item> Data_Gacha::GetLevelReward() {
    RecordList<Item> rewards;
    for (const auto* row : LadderOf(_type)) {
        if (row->level <= _lastRewardLevel || row->level > _level) continue;
        // Moving the mark along with each reward keeps a second call from paying again. From mark
        // 3 at level 5, the rows for 4 and 5 pay out.
        _lastRewardLevel = row->level;
        rewards.push_back(std::make_shared<Item>(Type_Item::Equipment, row->reward_equipment_index, 1));
    }
    return rewards;
}

std::vector<int> Data_Gacha::Gacha(int count) {
    switch (_type) {
        case Type_Gacha::Sword: return Gacha(count, Type_Equipment::Sword);
        case Type_Gacha::Shield: return Gacha(count, Type_Equipment::Shield);
        case Type_Gacha::Ring: return Gacha(count, Type_Equipment::Ring);
        case Type_Gacha::Skill: {
            const auto skills =
                Table::Skill::FindEntities([](const auto& row) { return row.type != ToIndex(Type_Skill::Pet); });
            return Repeat(count, [&] { return DrawOneOf(skills); });
        }
        case Type_Gacha::Artifact:
            // The number drawn is used directly as the row id, so artifact ids must run from 0
            // without gaps.
            return Repeat(count, [] { return Random::Range(0, Table::Artifact::CountEntities()); });
        case Type_Gacha::Pet: return Gacha_Pet(count);
        default: return {};
    }
}

std::vector<int> Data_Gacha::Gacha(int count, Type_Equipment type) {
    std::map<int, std::vector<const Table::Equipment*>> rowsByGrade;
    for (const auto& row : Table::Equipment::Entities()) {
        if (row.type == ToIndex(type)) rowsByGrade[row.grade].push_back(&row);
    }
    // The first ladder that has the level gives the rates of every equipment type.
    const auto* rates = Table::Gacha::FindEntity([&](const auto& row) { return row.level == _level; });

    std::vector<int> ids;
    for (int made = 0; rates && made < count; ++made) {
        const auto grade = DrawGrade(rates->rate);
        // A draw without a grade still uses up one of the `count` tries.
        if (!grade) continue;
        if (const auto& rows = rowsByGrade[*grade]; !rows.empty()) {
            ids.push_back(GetEquipmentsIDFromGrade(rows));
        } else {
            Log::Error(fmt::format("{} Grade:{}", NameOf(_type), *grade));
        }
    }
    // Points follow the number asked for, not the ids found. They are added after the loop, so a
    // whole batch uses the rates of the level it started with.
    _accExp += count;
    UpdateExp();
    return ids;
}

std::vector<int> Data_Gacha::Gacha_Pet(int count) {
    return Repeat(count, [] {
        // The grade is drawn anew for each pet, then one row of that grade with equal chances.
        const int grade = ToIndex(GameFormula::GetPetGachaGrade());
        return DrawOneOf(Table::Pet::FindEntities([&](const auto& row) { return row.grade == grade; }));
    });
}

// With sub-grades 1 and 3 the draw runs from 0 to 3: 0 picks the first row, 1 to 3 the second. The
// strict comparison below keeps a row of weight 0 from being picked.
int Data_Gacha::GetEquipmentsIDFromGrade(const std::vector<const Table::Equipment*>& rows) {
    int total = 0;
    for (const auto* row : rows) total += row->sub_grade;
    int rest = Random::Range(0, total);
    for (const auto* row : rows) {
        rest -= row->sub_grade;
        if (rest < 0) return row->Index;
    }
    return 0;
}
