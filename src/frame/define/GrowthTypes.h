#pragma once

// Saves and tables hold these as plain integers: never renumber them.

/// An Add stat is a per-mille bonus on the stat of the same name.
enum class Type_Stat {
    Attack,
    AddAttack,
    HP,
    AddHP,
    HPRecovery,
    AddHPRecovery,
    CriticalRate,
    AddCriticalRate,
    CriticalValue,
    AddCriticalValue,
    Hit,
    AddHit,
    Avoid,
    AddAvoid,
    AddGold,
    AddExp,
    MoveSpeed,
    AddMoveSpeed,
    AttackSpeed,
    AddAttackSpeed,
    SuperCriticalRate,
    AddSuperCriticalRate,
    SuperCriticalValue,
    AddSuperCriticalValue,
    AddUpgradeStone,
    HyperCriticalRate,
    HyperCriticalValue,
    AddHP_Temp,
    AddSuperHP,
    AddAttack2,
    Unbeatable,
    Max
};

enum class Type_DicePowerStat { AddAttack, AddHP, AddHPRecovery, CriticalValue, SuperCriticalValue, Max };

enum class Type_Grade { None, Iron, Bronze, Silver, Gold, Diamond, Master, GrandMaster, Max };

/// Equal to the row of the artifact table.
enum class Type_Artifact {
    Attack,
    HP,
    CriticalValue,
    Gold,
    Exp,
    GoldDungeonDuration,
    UpgradeStoneDungeonDuration,
    DiceDungeonDuration,
    BossHPMinus,
    SkillCoolTimeMinus
};

enum class Type_Skill { None, Active, Passive, Pet };

enum class Type_SkillCondition { Immediately, AttackSuccess };

enum class Type_SkillLevelUp { ApplyTime, TriggerRate, Value, Cooltime };

enum class Type_BattlePetGrade { Normal, Rare, Epic, Legend };

enum class Type_PetStat { Attack, HP, Speed };
