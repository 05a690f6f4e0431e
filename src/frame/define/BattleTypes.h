/*
 * Names the kinds of stage, state, attack, target, pet and attribute in a battle. The enums are
 * scoped, so turning one into a number takes a cast, and a zero-initialised one holds its first
 * name.
 */
#pragma once

enum class Type_Stage { None, Normal, Grade, Dungeon, DragonNest, DarkArmory, WorldBoss, Event, PvP };

enum class Type_AttackerState {
    None,
    Ready,
    Stand,
    Search,
    Follow,
    Move,
    DashAttack,
    Attack,
    AttackDelay,
    AttackDuration,
    SpinAttackStart,
    SpinAttackEnd,
    Summon,
    SummonDelay,
    Backward,
    BackwardDelay,
    Dead,
    Over,
    ForceDeath
};

enum class Type_Attack { Melee, Projectile };

/// What a projectile hits.
enum class Type_Target { Hero, Monster };

enum class Type_BattlePet { Fairy, Defender, Attacker };

enum class Type_Attribute { Normal, Fire, Water, Grass };
