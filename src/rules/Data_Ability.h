#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/BigInt.h"
#include "rules/Data_Stat.h"
#include "rules/Records.h"

class IPassiveSkills;

/// The hero's combat stats. Each source of stats writes a layer of its own, and every change recomputes the final
/// stats.
class Data_Ability {
public:
    enum class Type {
        Base,
        Stat,
        LevelStat,
        Grade,
        GradeOption,
        Equipment,
        EquipmentLevel,
        AdBuff,
        Costume,
        Artifact,
        DicePower,
        AwakeningStat,
        InboxEquipment,
        Max
    };

    /// Only Reset() fills it; the battle changes it.
    BigInt CurrentHP;

    const BigInt& Attack() const { return _attack; }
    const BigInt& MaxHP() const { return _maxHP; }
    /// Per second.
    const BigInt& HPRecovery() const { return _hpRecovery; }
    /// 100 is normal.
    int64_t AttackSpeed() const { return _attackSpeed; }
    /// Seconds between two swings.
    float PlayAttackSpeed() const { return _playAttackSpeed; }
    float PlayAttackAniSpeed() const;
    /// World units per second.
    float MoveSpeed() const { return _moveSpeed; }
    float MoveAniSpeed() const;
    int64_t CriticalRate() const { return _critical.rate; }
    int64_t CriticalValue() const { return _critical.value; }
    int64_t SuperCriticalRate() const { return _superCritical.rate; }
    int64_t SuperCriticalValue() const { return _superCritical.value; }
    int64_t HyperCriticalRate() const { return _hyperCritical.rate; }
    int64_t HyperCriticalValue() const { return _hyperCritical.value; }
    int64_t Hit() const { return _hit; }
    int64_t Avoid() const { return _avoid; }
    int64_t AddGold() const { return _addGold; }
    int64_t AddExp() const { return _addExp; }
    int64_t AddUpgradeStone() const { return _addUpgradeStone; }
    bool IsAttackBuff() const { return _isAttackBuff; }
    bool IsGoldBuff() const { return _isGoldBuff; }
    bool IsUpgradeStone() const { return _isUpgradeStone; }
    int GradeMultiple() const { return _gradeMultiple; }

    /// The lists are indexed by Type_Stat; a missing entry is level 0.
    void Load(const std::vector<int>& statLevel, const std::vector<int>& levelStatLevel,
              const std::vector<int>& awakeingStatLevel, int grade);
    void SetGrade(int grade, bool update);
    void SetGrade(Type_Grade grade, bool update) { SetGrade(ToIndex(grade), update); }
    void UpdateStat();

    /// Replaces all that the previous item of the same type gave.
    void SetEquipment(const Data_Equipment& equipment, bool updateStat);
    void SetEquipmentLevelValue(Type_Equipment type, int value);
    void SetInboxEquipment(const RecordList<Data_InventoryInbox>& inboxes, bool updateStat);
    void SetDicePowerStat(const Data_DicePower& dicePowerData);
    void SetCostume(const RecordList<Data_Costume>& costumeData);
    void SetArtifact(const RecordList<Data_Artifact>& artifacts);
    void UpdateGradeOptions(const RecordList<Data_GradeStat>& gradeOptions, bool update);

    // These three answer the new level.
    int LevelUpStat(Type_Stat stat, int levelUpValue);
    int LevelUpLevelStat(Type_Stat stat, int levelUpValue);
    int LevelUpAwakeningStat(Type_Stat stat, int levelUpValue);
    void ResetLevelStat();
    int GetStatLevel(Type_Stat stat) const { return _statLevel.at(ToIndex(stat)); }
    int GetLevelStatLevel(Type_Stat stat) const { return _levelStatLevel.at(ToIndex(stat)); }
    int GetAwakeningStatLevel(Type_Stat stat) const { return _awakeingLevel.at(ToIndex(stat)); }

    /// The list is indexed by Type_ADBuff.
    void SetAdBuff(const std::vector<int>& adBuffRemainSeconds);
    void SetAllAdBuff();
    void ResetAllAdBuff();

    void UpdatePassiveSkill(const RecordList<Data_Skill>& passiveSkills);
    /// The caller keeps the list alive (pets point back at this record); its later changes count from the next
    /// recompute.
    void SetPetSkill(std::weak_ptr<const RecordList<Data_Pet>> pets);
    void UpdatePetSkill() { UpdateStat(); }

    /// Readies the hero for a fight: no buffs and full HP.
    void Reset(std::weak_ptr<const IPassiveSkills> passiveSkillController, bool pvpMode);
    void AddBuff(std::shared_ptr<Data_Buff> buff);
    void UpdateBuff(float deltaTime);
    bool HasBuff(Type_Stat stat) const;
    /// Rolls one hit. `critical` becomes 0 (none), 1 (critical), 2 (super) or 3 (hyper).
    BigInt GetResultAttackPoint(bool isBoss, int& critical) const;
    BigInt GetResultAttackPoint() const;
    /// Rolls whether a pet saves the hero from a knock-back.
    bool BackwardBlock() const;

private:
    using Levels = std::array<int, Data_Stat::Count>;
    struct Critical {
        int64_t rate = 0;
        int64_t value = 0;
    };

    Data_Stat& Layer(Type layer) { return _stats[ToIndex(layer)]; }
    Data_Stat PetSkillStats() const;
    void TakeSums(const Data_Stat& sums, bool superCriticalOpen);
    void ApplyRates(const Data_Stat& rates, bool superCriticalOpen);

    BigInt _attack;
    BigInt _maxHP;
    BigInt _hpRecovery;
    int64_t _attackSpeed = 0;
    float _playAttackSpeed = 0;
    float _moveSpeed = 0;
    Critical _critical;
    Critical _superCritical;
    Critical _hyperCritical;
    int64_t _hit = 0;
    int64_t _avoid = 0;
    int64_t _addGold = 0;
    int64_t _addExp = 0;
    int64_t _addUpgradeStone = 0;
    bool _isAttackBuff = false;
    bool _isGoldBuff = false;
    bool _isUpgradeStone = false;
    int _gradeMultiple = 1;

    Levels _statLevel{};
    Levels _levelStatLevel{};
    Levels _awakeingLevel{};
    std::array<Data_Stat, ToIndex(Type::Max)> _stats;
    Data_Stat _passiveStats;
    RecordList<Data_Buff> _buffs;
    std::weak_ptr<const RecordList<Data_Pet>> _pets;
    std::weak_ptr<const IPassiveSkills> _passiveSkillController;
    bool _pvpMode = false;
};
