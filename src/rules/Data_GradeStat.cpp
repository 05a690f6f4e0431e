/*
 * Rolls a grade option in three stages: a stat row, a quality level by weight, then a value inside
 * that row's range for the level. Set puts given values in place without a roll.
 */
#include "rules/Data_GradeStat.h"

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "frame/define/GameDefine.h"
#include "rules/SmallTables.h"
#include "tables/GradeOption.h"

namespace {

/// Values are per mille and come in whole percents.
constexpr int OnePercent = 10;

// Weights are percentages. With 50 and 30 first, a draw of 60 leaves 10, then drops below zero at
// level 2. The highest level takes whatever the others leave.
int DrawLevel() {
    constexpr std::array Weights{GameDefine::Grade_OptionLevel1Rate, GameDefine::Grade_OptionLevel2Rate,
                                 GameDefine::Grade_OptionLevel3Rate, GameDefine::Grade_OptionLevel4Rate,
                                 GameDefine::Grade_OptionLevel5Rate};
    int rest = Random::Range(1, 101);
    for (int level = 1; level < GameDefine::Grade_OptionMaxLevel; ++level) {
        rest -= Weights[level - 1];
        if (rest <= 0) return level;
    }
    return GameDefine::Grade_OptionMaxLevel;
}

}  // namespace

Color Data_GradeStat::GetValueColor(int level) {
    constexpr Color White, Green{0, 1, 0}, Yellow{1, 235 / 255.0f, 4 / 255.0f}, Magenta{1, 0, 1}, Red{1, 0, 0};
    return EntryOr(std::array{White, Green, Yellow, Magenta, Red}, level - 1, White);
}

std::string Data_GradeStat::GetValueString() const { return std::to_string(_value / OnePercent) + "%"; }

void Data_GradeStat::Set(Type_Stat stat, int level, int value, bool lockValue) {
    _stat = stat;
    _level = level;
    _value = value;
    _isLock = lockValue;
}

void Data_GradeStat::ChangeValue() {
    const auto& row = Table::GradeOption::GetEntity(Random::Range(0, Table::GradeOption::CountEntities()));
    _stat = static_cast<Type_Stat>(row.stat);
    _level = DrawLevel();
    const Vec2 range = std::array{row.level1, row.level2, row.level3, row.level4, row.level5}[_level - 1];
    // Drawing in whole percents keeps the value a multiple of 10: a range of 50 to 100 draws 5 to
    // 10. The + 1 is there because Range leaves out its upper end.
    _value = Random::Range(TruncToInt(range.x) / OnePercent, TruncToInt(range.y) / OnePercent + 1) * OnePercent;
}
