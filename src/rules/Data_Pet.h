#pragma once

#include <memory>
#include <string>

#include "engine/BigInt.h"
#include "rules/Data_PetSkill.h"
#include "rules/SaturatingAdd.h"

class Data_Ability;

/// One pet, owned or not. Its stats are per-mille shares of the hero's.
class Data_Pet {
public:
    Data_Pet(const Table::Pet& pet, std::shared_ptr<const Data_Ability> heroAbility);

    /// Reset() fills it; the battle changes it.
    BigInt CurrentHP;

    const Table::Pet& PetTable() const { return _row; }
    int ID() const;
    Type_BattlePetGrade Grade() const;
    std::string Name() const;
    const std::string& IconName() const;
    const std::string& ResourceName() const;
    const std::shared_ptr<Data_PetSkill>& PetSkill() const { return _petSkill; }

    int Amount() const { return _amount; }
    /// 0 while not owned.
    int Level() const { return _level; }
    int Star() const { return _star; }
    /// At the cap of its star.
    bool IsMaxLevel() const;
    bool IsMaxStar() const;
    /// It has the copies for the next star.
    bool IsFull() const;
    /// Meat for the next level.
    int FeeCost() const;
    /// Pet souls for the next star.
    int SoulCost() const;

    /// A fresh roll at every call.
    BigInt Attack() const { return GetStatValue(Type_Stat::Attack, true); }
    // As of the last UpdateStat().
    const BigInt& MaxHP() const { return _maxHP; }
    int AttackSpeed() const { return _attackSpeed; }
    float MoveSpeed() const { return _moveSpeed; }
    /// Seconds between two attacks.
    float PlayAttackSpeed() const { return _playAttackSpeed; }
    float PlayAttackAniSpeed() const;
    float MoveAniSpeed() const;

    /// Seconds that one attack lasts.
    float PlayAttackDelay() const;
    /// Seconds into an attack at which it hits.
    float AttackHitSec() const { return 0.5f; }
    /// A pet has no reach beyond its body.
    float AttackRange() const { return 0; }
    float BodyRange() const;
    float Scale() const;
    std::string MoveAniName() const { return "walk"; }
    std::string AttackAniName() const { return "attack"; }

    BigInt GetStatValue(Type_Stat stat, bool battle) const;
    int GetStatRateValue(Type_Stat stat) const;
    int GetStatRateNextValue(Type_Stat stat) const;

    void UpdateStat();
    void Reset();
    void LevelUp();
    void StarUp();
    void SetLevel(int level);
    void SetStar(int star);
    /// The first copy makes the pet owned.
    void SetAmount(int amount);
    void AddAmount(int amount) { SetAmount(SaturatingAdd(_amount, amount)); }
    void SetMinusAmount(int amount);

private:
    const Table::Pet& _row;
    std::shared_ptr<const Data_Ability> _heroAbility;
    std::shared_ptr<Data_PetSkill> _petSkill = std::make_shared<Data_PetSkill>();
    BigInt _maxHP;
    int _attackSpeed = 0;
    float _moveSpeed = 0;
    float _playAttackSpeed = 0;
    int _amount = 0;
    int _level = 0;
    int _star = 0;
};
