#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/BigInt.h"
#include "frame/define/Enums.h"
#include "rules/Data_Loot.h"
#include "tables/Forward.h"

/// One stage, ready to be played: a normal stage, or the base of another mode's record.
/// The constructors throw when the design tables lack what they need.
class Data_Stage {
public:
    explicit Data_Stage(int stageID);
    virtual ~Data_Stage() = default;

    static std::string GetStageName(int stageID);

    Type_Stage StageType() const { return _stageType; }
    const std::string& StageName() const { return _stageName; }
    const std::string& GroundResourceName() const { return _groundResourceName; }
    const std::vector<int>& StageMonsterIDs() const { return _stageMonsterIDs; }
    const std::shared_ptr<Data_Loot>& Loot() const { return _loot; }
    /// -1 for none.
    int BossMonsterID() const { return _bossMonsterID; }
    /// The boss's colour; 0 or less picks one at random.
    int BossResourceIndex() const { return _bossResourceIndex; }
    /// The time limit of a normal stage's boss fight.
    float BossAttackLimitSecond() const { return _bossAttackLimitSecond; }
    /// The time limit of the whole fight in the other modes.
    float PlayLimitSecond() const { return _playLimitSecond; }
    /// Monsters in a wave.
    int MonsterCount() const { return _monsterCount; }
    /// Minions in a summon of the world boss.
    int MonsterSummonCount() const { return _monsterSummonCount; }
    const BigInt& MonsterAttack() const { return _monsterAttack; }
    const BigInt& MonsterHP() const { return _monsterHP; }
    int MonsterHit() const { return _monsterHit; }
    int MonsterAvoid() const { return _monsterAvoid; }
    /// Seconds between two attacks.
    float MonsterAttackSpeed() const { return _monsterAttackSpeed; }
    /// Kills that open the boss fight.
    int NextKillCount() const { return _nextKillCount; }

    // For normal stages only.
    int StageID() const { return _stageID; }
    int StageNumber() const { return _stageNumber; }
    int WorldID() const { return _worldID; }
    std::string WorldName() const;
    const std::string& WorldIconName() const;

protected:
    /// Takes the columns that all the mode tables share.
    template <class Row>
    Data_Stage(Type_Stage type, const Row& row) : Data_Stage(type, row.ground_resource, row.play_limit_second) {}

    /// For the modes whose one boss stays until the time is over.
    template <class Row>
    void SetEndlessBoss(const Row& row, int hp) {
        _bossMonsterID = row.boss;
        _monsterCount = 1;
        _nextKillCount = UnreachableKillCount;
        SetMonsterStats(row, row.stat_attack, hp);
    }

    template <class Row>
    void SetMonsterStats(const Row& row, BigInt attack, BigInt hp) {
        _monsterAttack = std::move(attack);
        _monsterHP = std::move(hp);
        _monsterHit = row.stat_hit;
        _monsterAvoid = row.stat_avoid;
        _monsterAttackSpeed = row.stat_attackspeed;
    }

    static constexpr int UnreachableKillCount = 1000;

    Type_Stage _stageType = Type_Stage::Normal;
    std::string _stageName;
    std::string _groundResourceName;
    std::vector<int> _stageMonsterIDs;
    std::shared_ptr<Data_Loot> _loot = std::make_shared<Data_Loot>();
    int _bossMonsterID = -1;
    int _bossResourceIndex = -1;
    float _playLimitSecond = 0;
    int _monsterCount = 0;
    int _monsterSummonCount = 0;
    BigInt _monsterAttack;
    BigInt _monsterHP;
    int _monsterHit = 0;
    int _monsterAvoid = 0;
    float _monsterAttackSpeed = 0;
    int _nextKillCount = 0;

private:
    Data_Stage(Type_Stage type, std::string groundResourceName, int playLimitMilliseconds);

    float _bossAttackLimitSecond = 0;
    int _stageID = -1;
    int _stageNumber = 0;
    int _worldID = -1;
};
