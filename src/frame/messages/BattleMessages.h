#pragma once

#include <functional>
#include <string>

#include "engine/BigInt.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "frame/define/Enums.h"
#include "frame/messages/Forward.h"

/// An interface effect uses only the name and the position.
struct Msg_Fx {
    std::string FxName;
    /// Used when there is no parent.
    Vec3 Position;
    Vec3 Scale;
    Handle<SceneObject> Parent;
    /// Called once the effect exists. May be empty.
    std::function<void(SceneObject&, AddressablesObjectSpawnPool&)> Callback;
    /// When above 0, the seconds of game time after which the effect returns to its pool.
    float Duration = 0;
    /// Without a duration, the effect returns after three seconds; if this is false it stays until someone returns it.
    bool AutoDestory = true;
};

struct Msg_Damage {
    /// Already formatted.
    std::string Damage;
    Handle<SceneObject> Target;
};

struct Msg_Projectile {
    std::string ProjectileName;
    BigInt Attack;
    /// Counts as pet damage.
    bool Pet = false;
    /// Flies on after a hit.
    bool Through = false;
    Type_Target TargetType{};
    /// Seconds of flight.
    float Duration = 2;
    Vec3 StartPosition;
    Vec3 TargetPosition;
};

struct Msg_SkillAttack {
    Quat Rotation;
    std::shared_ptr<Data_Skill> SkillData;
    /// The caster.
    Handle<IBattleAttacker> BattleAttacker;
    Handle<IBattleTarget> Attacker;
    bool Backward = false;
    Vec3 Start;
    Vec3 End;
    float Duration = 0;
};

struct Msg_Buff {
    /// The hero that receives the buff.
    Handle<IBattleAttacker> Attacker;
    std::shared_ptr<Data_Buff> Buff;
};

struct Msg_Heal {
    /// The actor to heal.
    Handle<IBattleAttacker> Attacker;
    /// Per mille of that actor's maximum HP.
    int64_t HealValue = 0;
};

struct Msg_FastDungeon {
    Type_Dungeon DungeonType{};
    Type_Item TicketItemType{};
    /// Clears, at one ticket each.
    int Count = 0;
};

struct Msg_DungeonLevel {
    Type_Dungeon DungeonType{};
    int Level = 0;
};

struct Msg_PvP {
    std::shared_ptr<Data_User> MyData;
    std::shared_ptr<Data_User> OtherData;
    bool MyBattleResultWin = true;
};

struct Msg_PvPBattleItem {
    Type_PvPSlot ItemType{};
    /// The slot, counted from 1.
    int Index = 0;
    std::shared_ptr<Data_Skill> SkillData;
    std::shared_ptr<Data_Pet> PetData;
};
