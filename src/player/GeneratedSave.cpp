/*
 * Builds an invented but plausible player record from one progress value and one seed. Generate
 * resets the save, then sets stage, level and grade; the later steps read these back to decide
 * what is unlocked and how many points or lines there are. Each step turns progress into a
 * slightly scattered share of some cap and writes the result straight into the shared save. All
 * steps draw from a single random stream, so their order is part of the result: adding, removing
 * or moving one draw changes everything drawn after it for the same seed.
 */
#include "player/GeneratedSave.h"

#include <cmath>

#include "engine/Random.h"
#include "frame/define/Enums.h"
#include "frame/define/GameDefine.h"
#include "player/Lookup.h"
#include "rules/Data_SkillSlot.h"
#include "rules/GameFormula.h"
#include "tables/AccountLevel.h"
#include "tables/Artifact.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/GradeOption.h"
#include "tables/InventoryInbox.h"
#include "tables/Pet.h"
#include "tables/Skill.h"
#include "tables/Stage.h"

namespace {

// The progress at which a typical player starts on each kind of growth.
constexpr double PowerUpsBegin = 0.3;
// Begins and ends are fractions of the same progress scale, so at progress 0.35 or less every
// awakening level is still 0.
constexpr double AwakeningBegins = 0.35;
// Doubles as the point where CriticalRate and equipment levels are full, so moving it shifts the
// end of those as well as the start of the super critical stats.
constexpr double SuperCriticalBegins = 0.45;
// Also the end of SuperCriticalRate's growth.
constexpr double HyperCriticalBegins = 0.75;

class Generator {
public:
    // Clamping here lets the later steps use progress as an index fraction or a probability
    // without checking it again.
    Generator(double progress, uint64_t seed) : _progress(std::clamp(progress, 0.0, 1.0)), _random(seed) {}

    // Good for one call per Generator, since the save is moved out at the end. SetLevelAndStage
    // has to precede the steps that test Level, Grade or LastClearStageIndex.
    Data_Save Generate() {
        _save.Reset(DateTime());
        _save.UpdateRange();
        SetLevelAndStage();
        TrainStats();
        SpendLevelPoints();
        RollGradeOptions();
        RollDice();
        for (int type = 0; type < ToIndex(Type_Equipment::Max); ++type) CollectEquipment(type);
        LearnSkills();
        TamePets();
        CollectArtifacts();
        CollectCostumes();
        return std::move(_save);
    }

private:
    /// How far this player has come with something that grows from progress `begin` to `end`: 0 to 1, a little ahead of
    /// or behind the average in between.
    double Share(double begin = 0, double end = 1) {
        // The scatter is scaled by share * (1 - share), so it vanishes at both ends and the result
        // cannot leave 0 to 1. At a share of 0.5 it is at most 0.3 * 0.5 * 0.25 = 0.0375 either
        // way. A number is drawn even when the scatter is zero.
        constexpr double Spread = 0.3;
        const double share = std::clamp((_progress - begin) / (end - begin), 0.0, 1.0);
        return share + Spread * (_random.NextFloat() - 0.5) * share * (1 - share);
    }

    // Gives 0 for a small enough share, so callers that need a level of at least 1 wrap it in max.
    static int Part(int whole, double share) { return RoundToInt(whole * share); }

    /// For levels that are cheap at first and ever dearer.
    static int Compound(int maxLevel, double share) { return RoundToInt(std::pow(maxLevel, std::sqrt(share))); }

    int Below(size_t count) { return _random.NextInt(0, static_cast<int>(count)); }

    // Fisher-Yates on a copy, so the caller's list keeps its order. Lists of fewer than two ids
    // draw nothing.
    std::vector<int> Shuffled(std::vector<int> ids) {
        for (size_t count = ids.size(); count > 1; --count) std::swap(ids[count - 1], ids[Below(count)]);
        return ids;
    }

    void SetLevelAndStage() {
        // With 100 stages and progress 0.5, the last cleared index is 49 and the last played is
        // 50. Progress 0 gives -1, meaning nothing cleared, and the min keeps a finished player on
        // the last stage.
        const int stages = Table::Stage::CountEntities();
        _save.LastClearStageIndex = Part(stages, _progress) - 1;
        _save.LastPlayedStageIndex = std::min(_save.LastClearStageIndex + 1, stages - 1);
        // Level lags behind the stages in mid-game: progress 0.5 gives 0.5 * 1.5 / 2 = 0.375 of
        // the levels. Grade runs ahead through its square root, so progress 0.25 already gives
        // half the grades.
        _save.Level = 1 + Part(Table::AccountLevel::CountEntities() - 1, _progress * (1 + _progress) / 2);
        _save.Items[ToIndex(Type_Item::Exp)] = GameFormula::GetExpFromLevel(_save.Level).ToString();
        _save.Grade = Part(ToIndex(Type_Grade::GrandMaster), std::sqrt(_progress));
    }

    void TrainStats() {
        const auto train = [this](Type_Stat stat, auto curve, double share) {
            _save.StatLevel[ToIndex(stat)] = std::max(1, curve(GameFormula::GetStatMaxLevel(stat), share));
        };
        for (const auto stat : {Type_Stat::Attack, Type_Stat::HP, Type_Stat::HPRecovery, Type_Stat::CriticalValue}) {
            train(stat, Compound, Share());
        }
        // The rates follow one another, each starting where the one before is full. At progress
        // 0.6, CriticalRate is at its cap, SuperCriticalRate is around (0.6 - 0.45) / 0.3 = half,
        // and HyperCriticalRate is still at the minimum of 1.
        train(Type_Stat::CriticalRate, Part, Share(0, SuperCriticalBegins));
        train(Type_Stat::SuperCriticalRate, Part, Share(SuperCriticalBegins, HyperCriticalBegins));
        train(Type_Stat::SuperCriticalValue, Compound, Share(SuperCriticalBegins));
        train(Type_Stat::HyperCriticalRate, Part, Share(HyperCriticalBegins));
        train(Type_Stat::HyperCriticalValue, Compound, Share(HyperCriticalBegins));

        for (int stat = 0; stat < ToIndex(Type_Stat::Max); ++stat) {
            const int cap = GameFormula::GetAwakeningStatMaxLevel(static_cast<Type_Stat>(stat));
            _save.AwakeningStatLevel[stat] = Part(cap, Share(AwakeningBegins));
        }
    }

    /// Evenly, one point at a time.
    void SpendLevelPoints() {
        int points = (_save.Level - 1) * GameDefine::LevelUpPoint;
        // Repeats passes over the stats until one spends nothing, which happens when the points
        // run out or every stat is full. Seven points over three open stats end as 3, 2, 2.
        // Starting at -1 makes the first pass run even with 0 points.
        for (int before = -1; points != before;) {
            before = points;
            for (int stat = 0; stat < ToIndex(Type_Stat::Max) && points > 0; ++stat) {
                int& level = _save.LevelStatLevel[stat];
                if (level >= GameFormula::GetLevelStatMaxLevel(static_cast<Type_Stat>(stat))) continue;
                ++level;
                --points;
            }
        }
        // Points that no stat could take stay with the player as unspent.
        _save.Items[ToIndex(Type_Item::LevelUpPoint)] = std::to_string(points);
    }

    void RollGradeOptions() {
        // Lines count from 1 up to the grade, so grade 0 rolls nothing and element 0 is left as it
        // was.
        for (int line = 1; line <= _save.Grade; ++line) {
            const auto& row = Table::GradeOption::GetEntity(Below(Table::GradeOption::CountEntities()));
            // Five levels are listed, so Grade_OptionMaxLevel must not exceed 5, or the index
            // below runs past the array.
            const std::array ranges{row.level1, row.level2, row.level3, row.level4, row.level5};
            const int level = 1 + Part(GameDefine::Grade_OptionMaxLevel - 1, Share());
            _save.GradeOptions[line] = {.Stat = row.stat, .Value = TruncToInt(ranges[level - 1].y), .Level = level};
        }
    }

    void RollDice() {
        for (int group = 0; group < GameDefine::MaxDicePowerSlot; ++group) {
            // Stops at the first locked group, which relies on lock levels not falling as the
            // group number rises.
            if (_save.Level < GameFormula::GetDicePowerLockLevel(group)) break;
            auto& dice = _save.DicePowers[group];
            // Higher groups lag behind: a share of 0.5 gives half the rolls in group 0, a quarter
            // in group 1 and an eighth in group 2.
            const int rolls = Part(GameDefine::MaxDicePowerCount, std::pow(Share(), group + 1));
            // Rolls one at a time because the value gained depends on how many rolls came before.
            for (; dice.Count < rolls; ++dice.Count) {
                const int stat = Below(dice.Stats.size());
                dice.Stats[stat] +=
                    GameFormula::GetDicePowerStatValue(group, dice.Count, static_cast<Type_DicePowerStat>(stat));
            }
        }
    }

    /// Owns every item up to the one worn, and parks the second best in an extra slot.
    void CollectEquipment(int type) {
        const bool ringsOpen = _save.LastClearStageIndex >= GameDefine::Lock_EquipmentRing_NeedStage;
        if (type == ToIndex(Type_Equipment::Ring) && !ringsOpen) return;

        const auto rows = Table::Equipment::FindEntities([type](const auto& row) { return row.type == type; });
        // The order of the rows serves as their rank, and the root moves the worn rank ahead: a
        // share of 0.25 among 21 rows wears index 10. The type needs at least one row, since
        // rows[worn] is read below.
        const int worn = Part(static_cast<int>(rows.size()) - 1, std::sqrt(Share()));
        for (int rank = 0; rank <= worn; ++rank) {
            Data_Save::Equipment item{.ID = rows[rank]->Index, .Amount = Below(GameDefine::UpgradeEquipmentAmount)};
            item.Level = std::max(1, Part(GameDefine::MaxEquipmentLevel, Share(0, SuperCriticalBegins)));
            // Power and extra levels exist only on an item at full level. OverPower is the part of
            // Power above MaxEquipmentPowerValue, and the ceiling for AddLevel rises with Power.
            if (item.Level == GameDefine::MaxEquipmentLevel) {
                constexpr int MaxPower = GameDefine::MaxEquipmentPowerValue + GameDefine::MaxEquipmentOverPower;
                item.Power = Part(MaxPower, Share(PowerUpsBegin));
                item.OverPower = std::max(0, item.Power - GameDefine::MaxEquipmentPowerValue);
                item.AddLevel = Part(item.Power * GameDefine::MaxEquipmentLevelPerPowerValue, Share(PowerUpsBegin));
            }
            PutEntry(_save.Equipments, item);
        }
        _save.EquipmentEquips[type] = rows[worn]->Index;

        const auto* slot = Table::InventoryInbox::TryGetEntity(type);
        // With worn at 0 there is no second best, and worn - 1 would index before the list.
        if (slot && _save.Level >= slot->limit_level && worn > 0) {
            _save.InboxEquipmentEquips[type] = {.ID = rows[worn - 1]->Index, .Lock = false};
        }
    }

    void LearnSkills() {
        std::vector<int> known;
        for (const auto& row : Table::Skill::Entities()) {
            if (row.unlock_level > _save.Level || row.type == ToIndex(Type_Skill::Pet)) continue;
            const int level = std::max(1, Part(GameDefine::MaxSkillPowerLevel, Share()));
            _save.Skills.push_back({row.Index, level, Below(GameDefine::SkillLevelUpBaseAmount)});
            known.push_back(row.Index);
        }
        Data_SkillSlot slots;
        slots.Set(_save.SkillSlots);
        // Each group gets its own shuffle of the known skills, so groups differ. The last group
        // index is included.
        for (int group = 1; group <= GameDefine::PvP_SkillGroupIndex; ++group) {
            for (const int id : Shuffled(known)) slots.SetEquip(_save.Level, group, id);
        }
        _save.SkillSlots = slots.SkillSlotInfos();
        _save.SkillAutoPlay = true;
    }

    void TamePets() {
        if (_save.LastClearStageIndex < GameDefine::Lock_Pet_NeedStage) return;
        // Sized first and filled in the loop, this takes pet ids to be 0, 1, 2 and so on without
        // gaps.
        std::vector<int> tamed(Part(Table::Pet::CountEntities(), std::sqrt(Share())));
        for (int id = 0; id < std::ssize(tamed); ++id) {
            const int level = std::max(1, Part(GameDefine::MaxPetLevel, std::pow(Share(), 2)));
            // Raises the star until its level cap exceeds the level. If star 0 capped at 10 and
            // star 1 at 20, a pet of level 10 would get star 1.
            int star = 0;
            while (star < GameDefine::MaxPetStar && level >= GameFormula::GetPetMaxLevelByStar(star)) ++star;
            _save.Pets.push_back({.ID = id, .Level = level, .Star = star, .Amount = 1});
            tamed[id] = id;
        }
        for (auto& group : _save.PetSlots) {
            group = Shuffled(tamed);
            // Cuts the surplus pets or fills the empty places with None, so every group has
            // exactly MaxPetSlots entries.
            group.resize(GameDefine::MaxPetSlots, Data_Save::None);
        }
    }

    void CollectArtifacts() {
        for (const auto& row : Table::Artifact::Entities()) {
            const int level = Part(GameDefine::MaxArticleLevel, Share());
            // Level 0 means not owned, so no entry is written.
            if (level > 0) _save.Artifacts.push_back({.ID = row.Index, .Level = level});
        }
    }

    void CollectCostumes() {
        for (const auto& row : Table::Costume::Entities()) {
            if (_random.NextFloat() < _progress) _save.CostumeOwns.push_back(row.Index);
        }
        // Later ids overwrite earlier ones of the same type, so the shuffle picks a random owned
        // costume for each type.
        for (const int id : Shuffled(_save.CostumeOwns)) _save.CostumeEquips[Table::Costume::GetEntity(id).type] = id;
    }

    const double _progress;
    SeededRandom _random;
    Data_Save _save;
};

}  // namespace

std::shared_ptr<Data_Save> GenerateSave(double progress, uint64_t seed) {
    return std::make_shared<Data_Save>(Generator(progress, seed).Generate());
}
