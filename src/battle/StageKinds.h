#pragma once

#include "frame/define/BattleTypes.h"

/// The modes whose boss cannot be killed, and drops loot when hit.
constexpr bool IsBossMode(Type_Stage type) {
    return type == Type_Stage::DragonNest || type == Type_Stage::DarkArmory || type == Type_Stage::WorldBoss;
}

constexpr bool StartsWithBoss(Type_Stage type) { return type == Type_Stage::Grade || IsBossMode(type); }

/// The modes that are settled with what was gathered, however they end.
constexpr bool IsGatheringMode(Type_Stage type) { return type == Type_Stage::Dungeon || type == Type_Stage::Event; }
