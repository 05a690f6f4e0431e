/*
 * Turns what the player owns and has trained into layers of stats, one for each kind of source. A
 * setter typically rewrites its own layer and then calls UpdateStat to bring the totals up to
 * date, so one source can change without touching the others. The methods with an update flag let
 * a caller change several sources and recalculate once. Levels raised step by step are kept beside
 * their layer and must change together with it, which Ladder sees to for training, stat points and
 * awakening.
 */
#include <algorithm>

#include "frame/define/ConstantSets.h"
#include "frame/text/Extension_Text.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Costume.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_GradeStat.h"
#include "rules/Data_InventoryInbox.h"
#include "rules/Data_Skill.h"
#include "rules/GameFormula.h"
#include "rules/SaturatingAdd.h"
#include "rules/SmallTables.h"
#include "tables/StageGrade.h"

namespace {

using Stat = Type_Stat;
using LevelList = std::array<int, Data_Stat::Count>;

/// One of the three ways of raising a stat by levels.
struct Ladder {
    int (*maxLevel)(Type_Stat);
    int (*value)(Type_Stat, int);

    // A save shorter than the level list leaves the remaining stats at level 0, and surplus
    // entries are ignored. Every stat is written, so nothing of an earlier load stays in the
    // layer.
    void Load(const std::vector<int>& saved, LevelList& levels, Data_Stat& layer) const {
        for (size_t index = 0; index < levels.size(); ++index) {
            const auto stat = static_cast<Type_Stat>(index);
            levels[index] = index < saved.size() ? saved[index] : 0;
            layer.SetStat(stat, value(stat, levels[index]));
        }
    }

    int Raise(Type_Stat stat, int steps, LevelList& levels, Data_Stat& layer) const {
        int& level = levels.at(ToIndex(stat));
        // SaturatingAdd keeps a huge step count from wrapping round before the cap applies. The
        // cap also brings down a level that was loaded above it, even with 0 steps.
        level = std::min(SaturatingAdd(level, steps), maxLevel(stat));
        layer.SetStat(stat, value(stat, level));
        return level;
    }
};

constexpr Ladder Training{GameFormula::GetStatMaxLevel, GameFormula::GetStatValueByLevel};
constexpr Ladder StatPoints{GameFormula::GetLevelStatMaxLevel, GameFormula::GetLevelStatValueByLevel};
constexpr Ladder Awakening{GameFormula::GetAwakeningStatMaxLevel, GameFormula::GetAwakeningStatValueByLevel};

constexpr std::pair<Type_Stat, int> BaseStats[] = {
    {Stat::HP, 50},        {Stat::HPRecovery, 1},    {Stat::CriticalRate, 10}, {Stat::CriticalValue, 50},
    {Stat::MoveSpeed, 10}, {Stat::AttackSpeed, 100}, {Stat::Hit, 10},          {Stat::Avoid, 10},
};

bool IsStat(Type_Stat stat) { return ToIndex(stat) >= 0 && stat < Stat::Max; }

/// Type_Stat::Max stands for a source without a stat. Saves may also hold numbers beyond it.
void AddIfStat(Data_Stat& layer, Type_Stat stat, int64_t value) {
    if (IsStat(stat)) layer.AddStat(stat, value);
}

}  // namespace

void Data_Ability::Load(const std::vector<int>& statLevel, const std::vector<int>& levelStatLevel,
                        const std::vector<int>& awakeingStatLevel, int grade) {
    Training.Load(statLevel, _statLevel, Layer(Type::Stat));
    StatPoints.Load(levelStatLevel, _levelStatLevel, Layer(Type::LevelStat));
    Awakening.Load(awakeingStatLevel, _awakeingLevel, Layer(Type::AwakeningStat));
    // No update yet: the single UpdateStat at the end covers the grade, the three ladders and the
    // base values.
    SetGrade(grade, false);
    for (const auto& [stat, value] : BaseStats) Layer(Type::Base).SetStat(stat, value);
    UpdateStat();
}

void Data_Ability::SetGrade(int grade, bool update) {
    const auto* trial = Table::StageGrade::FindEntity([&](const auto& row) { return row.grade == grade; });
    // A grade without a row keeps the multiple set before.
    if (trial) _gradeMultiple = trial->multiple;
    if (update) UpdateStat();
}

void Data_Ability::SetEquipment(const Data_Equipment& equipment, bool updateStat) {
    // No two equipment types share a stat, so these two hold only what the previous item of the type gave.
    if (IsStat(equipment.StatType())) {
        Data_Stat& layer = Layer(Type::Equipment);
        // The order matters when both values raise the same stat, as for every type but the sword.
        // With a value of 100 and a power value of 20, the stat goes 0, 20, 120; setting the power
        // value last would leave 20. For a sword the zero clears the previous sword's value, which
        // AddStat would otherwise pile onto.
        layer.SetStat(equipment.StatType(), 0);
        layer.SetStat(equipment.PowerUpStatType(), equipment.PowerValue());
        layer.AddStat(equipment.StatType(), equipment.Value());
    }
    if (updateStat) UpdateStat();
}

void Data_Ability::SetEquipmentLevelValue(Type_Equipment type, int value) {
    const Type_Stat stat = Data_Equipment::StatTypeOf(type);
    if (IsStat(stat)) Layer(Type::EquipmentLevel).SetStat(stat, value);
    UpdateStat();
}

void Data_Ability::SetInboxEquipment(const RecordList<Data_InventoryInbox>& inboxes, bool updateStat) {
    Data_Stat& layer = Layer(Type::InboxEquipment);
    // Rebuilt from nothing, because several slots may raise the same stat and must add up, and a
    // repeated call must not count them twice.
    layer.Reset();
    for (const auto& inbox : inboxes) {
        if (const auto& equipment = inbox->Equipment()) {
            AddIfStat(layer, equipment->StatType(), equipment->Inbox_Value());
            AddIfStat(layer, equipment->PowerUpStatType(), equipment->Inbox_PowerValue());
        }
    }
    if (updateStat) UpdateStat();
}

void Data_Ability::SetDicePowerStat(const Data_DicePower& dicePowerData) {
    Data_Stat& layer = Layer(Type::DicePower);
    layer.Reset();
    for (const auto& group : dicePowerData.DicePowers()) {
        for (size_t index = 0; index < group.Stats.size(); ++index) {
            // Negative values count as 0, and the groups add up: 3, -1 and 5 for one stat in three
            // groups give 8.
            layer.AddStat(ToStat(static_cast<Type_DicePowerStat>(index)), std::max(group.Stats[index], 0));
        }
    }
    UpdateStat();
}

void Data_Ability::SetCostume(const RecordList<Data_Costume>& costumeData) {
    Data_Stat& layer = Layer(Type::Costume);
    layer.Reset();
    for (const auto& costume : costumeData) {
        if (costume->IsOwn()) layer.AddStat(costume->Stat());
    }
    UpdateStat();
}

void Data_Ability::SetArtifact(const RecordList<Data_Artifact>& artifacts) {
    // By Type_Artifact; the later kinds act on dungeons, bosses and skills.
    constexpr std::array Stats{Stat::AddAttack, Stat::AddHP, Stat::AddCriticalValue, Stat::AddGold, Stat::AddExp};
    Data_Stat& layer = Layer(Type::Artifact);
    layer.Reset();
    for (const auto& artifact : artifacts) {
        // An artifact past the end of Stats gets Stat::Max, which AddIfStat drops: id 1 raises
        // AddHP, while id 5 adds nothing here.
        if (artifact->Level() > 0) AddIfStat(layer, EntryOr(Stats, artifact->ID(), Stat::Max), artifact->Value());
    }
    UpdateStat();
}

void Data_Ability::UpdateGradeOptions(const RecordList<Data_GradeStat>& gradeOptions, bool update) {
    Data_Stat& layer = Layer(Type::GradeOption);
    layer.Reset();
    for (const auto& option : gradeOptions) {
        if (option->Level() > 0) AddIfStat(layer, option->Stat(), option->Value());
    }
    if (update) UpdateStat();
}

int Data_Ability::LevelUpStat(Type_Stat stat, int levelUpValue) {
    // The result is the level after the cap, so it can rise by less than levelUpValue.
    const int level = Training.Raise(stat, levelUpValue, _statLevel, Layer(Type::Stat));
    UpdateStat();
    return level;
}

int Data_Ability::LevelUpLevelStat(Type_Stat stat, int levelUpValue) {
    const int level = StatPoints.Raise(stat, levelUpValue, _levelStatLevel, Layer(Type::LevelStat));
    UpdateStat();
    return level;
}

int Data_Ability::LevelUpAwakeningStat(Type_Stat stat, int levelUpValue) {
    const int level = Awakening.Raise(stat, levelUpValue, _awakeingLevel, Layer(Type::AwakeningStat));
    UpdateStat();
    return level;
}

void Data_Ability::ResetLevelStat() {
    // Levels and layer are cleared together; with old levels left, the next Raise would count on
    // from them.
    _levelStatLevel.fill(0);
    Layer(Type::LevelStat).Reset();
    UpdateStat();
}

void Data_Ability::SetAdBuff(const std::vector<int>& adBuffRemainSeconds) {
    const auto running = [&](Type_ADBuff buff) {
        // A buff missing from a shorter list counts as not running.
        return ToIndex(buff) < std::ssize(adBuffRemainSeconds) && adBuffRemainSeconds[ToIndex(buff)] > 0;
    };
    _isAttackBuff = running(Type_ADBuff::Attack);
    _isGoldBuff = running(Type_ADBuff::Gold);
    _isUpgradeStone = running(Type_ADBuff::UpgradeStone);
    UpdateStat();
}

void Data_Ability::SetAllAdBuff() {
    _isAttackBuff = _isGoldBuff = _isUpgradeStone = true;
    UpdateStat();
}

void Data_Ability::ResetAllAdBuff() { _isAttackBuff = _isGoldBuff = _isUpgradeStone = false; }

void Data_Ability::UpdatePassiveSkill(const RecordList<Data_Skill>& passiveSkills) {
    // These go to _passiveStats instead of a layer, and skills other than the three below add
    // nothing here.
    _passiveStats.Reset();
    for (const auto& skill : passiveSkills) {
        switch (skill->ID()) {
            case ID_Skill::P_AttackUp: _passiveStats.AddStat(Stat::AddAttack, skill->GetValue(false)); break;
            case ID_Skill::P_HPUp: _passiveStats.AddStat(Stat::AddHP, skill->GetValue(false)); break;
            case ID_Skill::P_AvoidUp: _passiveStats.AddStat(Stat::AddAvoid, skill->GetValue(false)); break;
            default: break;
        }
    }
    UpdateStat();
}

void Data_Ability::SetPetSkill(std::weak_ptr<const RecordList<Data_Pet>> pets) {
    // Only a weak reference is kept, so the list has to live elsewhere; BackwardBlock answers
    // false once it is gone.
    _pets = std::move(pets);
    UpdatePetSkill();
}
