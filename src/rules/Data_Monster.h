#pragma once

#include <memory>
#include <string>

#include "engine/BigInt.h"
#include "frame/define/Enums.h"
#include "rules/Records.h"
#include "tables/Forward.h"

/// The numbers of one monster on the field. The stage gives its stats, its row its looks, ranges and timings.
class Data_Monster {
public:
    /// A `resourceIndex` below 1 picks a colour at random.
    Data_Monster(const Table::Monster& monsterTable, std::shared_ptr<const Data_Stage> stageData, bool boss,
                 bool normalStage, int resourceIndex);

    BigInt CurrentHP;

    bool IsBoss() const { return _isBoss; }
    const BigInt& Attack() const { return _attack; }
    const BigInt& MaxHP() const { return _maxHP; }
    int Hit() const { return _hit; }
    int Avoid() const { return _avoid; }
    /// Seconds between two attacks.
    float AttackSpeed() const { return _attackSpeed; }
    /// World units per second.
    float MoveSpeed() const { return _moveSpeed; }
    /// Its own copy of the stage's table.
    const std::shared_ptr<Data_Loot>& Loot() const { return _loot; }

    Type_Attack AttackType() const;
    float AttackRange() const;
    const std::string& ProjectileName() const;
    float ProjectileRange() const;
    // Seconds from the start of an attack to its hit and to its end.
    float AttackHitSec() const;
    float AttackDurationSec() const { return _attackDurationSec; }

    const std::string& ResourceName() const { return _resourceName; }
    const std::string& MoveAniName() const;
    const std::string& AttackAniName() const;
    float Scale() const;
    /// The height of hit effects above its feet.
    float FxPosY() const;

    /// Leaves CurrentHP alone.
    void UpdateStat();
    /// Cuts the HP of a normal stage's boss by a per-mille rate, and refills it.
    void SetBossMinusHPRate(int rate);
    /// Ignored while a debuff of the same stat is active.
    void AddDeBuff(std::shared_ptr<Data_Buff> buff);
    void UpdateBuff(float deltaTime);
    void ResetAttackDurationSec();
    void SetAttackDurationSec(float sec) { _attackDurationSec = sec; }

private:
    const Table::Monster& _monsterTable;
    std::shared_ptr<const Data_Stage> _stageData;
    bool _isBoss;
    bool _normalStage;
    std::shared_ptr<Data_Loot> _loot;
    std::string _resourceName;
    RecordList<Data_Buff> _debuffs;
    BigInt _attack;
    BigInt _maxHP;
    int _hit = 0;
    int _avoid = 0;
    float _attackSpeed = 0;
    float _moveSpeed = 0;
    float _attackDurationSec = 0;
    int _bossMinusHpRate = 0;
};
