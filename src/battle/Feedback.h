#pragma once

#include <array>
#include <string>

#include "engine/BigInt.h"
#include "frame/messages/BattleMessages.h"

/// The battle's effect assets, and the requests for effects and numbers that all fighters make alike.
namespace Feedback {

constexpr const char* Fx_Hit = "Fx_Hit";
constexpr const char* Fx_HitDark = "Fx_HitDark";
constexpr const char* Fx_Damage = "Fx_Damage";
constexpr const char* Fx_Heal = "Fx_Heal";
constexpr const char* Fx_Dead = "Fx_Dead";
constexpr const char* Fx_BossDeath = "Fx_BossDeath";
constexpr const char* Fx_Pickup = "Fx_Pickup";
constexpr const char* Fx_Dash = "Fx_Dash";
/// By swing.
constexpr std::array Fx_SwordSlash{"Fx_SwordSlash1", "Fx_SwordSlash2", "Fx_SwordSlash3"};

/// The height of effects on heroes and pets.
constexpr float ChestHeight = 1.5f;

void PlayFxAbove(std::string name, const SceneObject& object, float height);
/// The effect follows `parent`.
void PlayFxOn(std::string name, SceneObject& parent);

Msg_Damage Number(const BigInt& damage, SceneObject& target);
/// The number over someone on the enemy side, styled by who hit and how hard.
void ShowEnemyDamage(const BigInt& damage, SceneObject& target, int critical, bool pet);

}  // namespace Feedback
