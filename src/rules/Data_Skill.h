#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/define/Enums.h"
#include "rules/SaturatingAdd.h"
#include "tables/Forward.h"

class Data_SkillSlot;

/// One skill, owned or not. Call Set() before anything else. Times are in seconds, values and rates per mille.
class Data_Skill {
public:
    virtual ~Data_Skill() = default;

    /// A pet's skill has no slot record.
    void Set(const Table::Skill& skillTable, int level, int count, std::shared_ptr<const Data_SkillSlot> skillSlot);

    int ID() const;
    Type_Skill Type() const;
    /// 0 while locked.
    int Level() const { return _level; }
    int Amount() const { return _amount; }
    bool IsNew() const { return _isNew; }
    /// The player level that unlocks it.
    int UnlockLevel() const;
    bool IsMaxLevel() const;
    bool IsPowerMaxLevel() const;
    bool IsEquip(int groupIndex) const;

    virtual int64_t GetValue(bool nextLevel) const;
    virtual float GetCoolTime() const { return _coolTime; }
    float GetApplyTime(bool nextLevel) const;
    float GetDuration(bool nextLevel) const;
    int GetTriggerRate(bool nextLevel) const;
    int GetAttackCount(bool nextLevel) const;
    float GetSpace(bool nextLevel) const;
    float ApplyTime() const { return GetApplyTime(false); }
    float Duration() const { return GetDuration(false); }
    int TriggerRate() const { return GetTriggerRate(false); }
    int AttackCount() const { return GetAttackCount(false); }
    float Space() const { return GetSpace(false); }
    /// The strength of the debuff that a hit applies.
    int64_t BuffValue() const;
    /// The time between two hits.
    float AttackDelay() const;

    int UpgradeCost_Amount() const;
    int UpgradeCost_SkillBook() const;
    float UpgradeCost_AmountRate() const;

    std::string Name() const;
    std::string GetExplain(bool nextLevel) const;
    std::string Explain() const { return GetExplain(false); }
    std::string Explain_Next() const { return GetExplain(true); }
    const std::string& IconName() const;
    const std::string& SkillPrefabName() const;
    const std::string& ActionPrefabName() const;

    void UpdateStat();
    void SetCooltimeMinus(int value);
    // These two spend the copies, without checking them. The step from level 0 is free.
    void LevelUp();
    void PowerUp();
    void AddAmount(int value) { _amount = SaturatingAdd(_amount, value); }
    void SetMinusAmount(int value) { _amount = SaturatingSubtract(_amount, value); }
    void SetNew() { _isNew = true; }
    void SetCheck() { _isNew = false; }

private:
    int Grown(int base, int gain, int powerGain, bool nextLevel) const;
    int GrownSecondary(int base, bool grows, bool nextLevel) const;
    void RaiseLevel();

    const Table::Skill* _row = nullptr;
    std::shared_ptr<const Data_SkillSlot> _skillSlot;
    int _level = 0;
    int _amount = 0;
    bool _isNew = false;
    float _coolTime = 0;
    int _cooltimeMinus = 0;
};
