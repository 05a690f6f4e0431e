/*
 * Turns what happens to fighters into messages that ask for effects and damage numbers; nothing is
 * drawn here. An effect is requested either at a point fixed at the time of the call or with a
 * parent to follow.
 */
#include "battle/Feedback.h"

#include "engine/SceneObject.h"
#include "frame/bus/MessageManager.h"
#include "frame/format/Extension_Methods.h"

using enum MessageID;

void Feedback::PlayFxAbove(std::string name, const SceneObject& object, float height) {
    MessageManager::SendMessage<Call_Battle_Fx>(
        {.FxName = std::move(name), .Position = object.Position() + Vec3::Up() * height});
}

void Feedback::PlayFxOn(std::string name, SceneObject& parent) {
    MessageManager::SendMessage<Call_Battle_Fx>({.FxName = std::move(name), .Parent = &parent});
}

Msg_Damage Feedback::Number(const BigInt& damage, SceneObject& target) { return {ToStringNumber(damage), &target}; }

void Feedback::ShowEnemyDamage(const BigInt& damage, SceneObject& target, int critical, bool pet) {
    const Msg_Damage number = Number(damage, target);
    // Comes before the critical level, so a pet's hit has one style even at level 3.
    if (pet) return MessageManager::SendMessage<Call_Battle_PetDamageText>(number);
    switch (critical) {
        case 3: return MessageManager::SendMessage<Call_Battle_MonsterHyperCriticalDamageText>(number);
        case 2: return MessageManager::SendMessage<Call_Battle_MonsterSuperCriticalDamageText>(number);
        case 1: return MessageManager::SendMessage<Call_Battle_MonsterCriticalDamageText>(number);
        // Level 0, and any value outside 1 to 3, gets the plain style.
        default: return MessageManager::SendMessage<Call_Battle_MonsterDamageText>(number);
    }
}
