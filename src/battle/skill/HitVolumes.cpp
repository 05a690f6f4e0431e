/*
 * Applies the effects of skill actions to those they reach. Set prepares a volume for each action
 * and calls SetImpl, where heals, pulls and buffs that need no contact take effect. Other effects
 * wait for the sphere: OnTriggerEnter sorts whoever enters by side into OnEnemy or OnAlly, which
 * the subclasses override.
 */
#include "battle/skill/HitVolumes.h"

#include <algorithm>

#include "battle/Feedback.h"
#include "battle/Field.h"
#include "battle/monster/BattleMonster.h"
#include "engine/Trigger.h"
#include "engine/Tween.h"
#include "frame/define/GameDefine.h"
#include "rules/Data_Buff.h"
#include "rules/Data_Skill.h"
#include "rules/GameFormula.h"

using enum MessageID;

namespace {

constexpr float PassFxHeight = 2.6f;
constexpr float PullSeconds = 0.2f;

}  // namespace

void BattleSkill_ActionHit_Base::SetSphere(SphereTrigger& sphere) {
    _sphereCollider = &sphere;
    sphere.OnEnter = [this](const Collider& other) { OnTriggerEnter(other); };
}

void BattleSkill_ActionHit_Base::Set(IBattleAttacker& battleAttacker, std::shared_ptr<Data_Skill> skillData,
                                     BigInt attackPoint) {
    Object().SetActive(false);
    // The last action left the sphere switched off.
    On();
    _battleAttacker = &battleAttacker;
    // Sides and the pet flag are copied, so that contacts can still be sorted and dealt damage
    // once the caster is gone.
    _allySide = battleAttacker.GetAreaType();
    _enemySide = battleAttacker.GetEnemyAreaType();
    _pet = battleAttacker.IsPet();
    _skillData = std::move(skillData);
    _attackPoint = std::move(attackPoint);
    SetImpl();
}

void BattleSkill_ActionHit_Base::On() {
    if (_sphereCollider) _sphereCollider->SwitchOn(true);
}

void BattleSkill_ActionHit_Base::Off() {
    if (_sphereCollider) _sphereCollider->SwitchOn(false);
}

void BattleSkill_ActionHit_Base::StartSweep() {
    if (!_sphereCollider) return;
    _sphereCollider->Swept = true;
    _sphereCollider->StartSweep();
}

void BattleSkill_ActionHit_Base::OnTriggerEnter(const Collider& other) {
    // A caster that no longer exists does not block the hit; one that exists and is over does.
    if (_battleAttacker && _battleAttacker->IsOver()) return;
    auto* target = other.Object().GetComponent<IBattleTarget>();
    if (!target) return;
    if (target->GetAreaType() == _enemySide) OnEnemy(*target);
    if (target->GetAreaType() == _allySide) OnAlly(*target);
}

void BattleSkill_ActionHit_Base::Hurt(IBattleTarget& enemy, float backwardDistance) const {
    enemy.SetSkillDamage(_attackPoint, _pet, backwardDistance);
}

void BattleSkill_ActionHit_Base::Heal(IBattleAttacker* ally) const {
    if (ally) MessageManager::SendMessage<Call_Battle_Heal>({ally, _skillData->GetValue(false)});
}

void BattleSkill_ActionHit_Debuff::OnEnemy(IBattleTarget& enemy) {
    Hurt(enemy, 0);
    // Rolled at each contact, after the damage, so a failed roll costs only the debuff.
    if (GameFormula::CheckRandom_C(_skillData->TriggerRate())) {
        enemy.AddDebuff(_debuffStat, _skillData->BuffValue(), _skillData->ApplyTime());
    }
}

void BattleSkill_ActionHit_Heal::SetImpl() {
    MessageManager::SendMessage<Get_Battle_Hero>([this](const Handle<IBattleAttacker>& hero) {
        // The hero that answers may belong to the other side. OnEnemy is not overridden here, so a
        // sphere on this volume would also hurt enemies.
        if (hero->GetAreaType() == _allySide) Heal(hero);
    });
}

void BattleSkill_ActionHit_Nova::OnEnemy(IBattleTarget& enemy) { Hurt(enemy, GameDefine::Battle_AttackRange); }

void BattleSkill_ActionHit_Pass::OnEnemy(IBattleTarget& enemy) {
    // A sphere switched off and on again, or an enemy that comes back in, would otherwise hurt
    // twice. SetImpl clears the list for the next action.
    if (std::ranges::count(_checkTargets, &enemy, &Handle<IBattleTarget>::Get) > 0) return;
    _checkTargets.emplace_back(&enemy);
    Hurt(enemy, 0);
    Feedback::PlayFxAbove(Feedback::Fx_HitDark, enemy.GetTransform(), PassFxHeight);
}

void BattleSkill_ActionHit_Pull::SetImpl() {
    const Vec3 centre = _battleAttacker->GetTransform().Position();
    MessageManager::SendMessage<Get_Battle_Monsters>([this, centre](const auto& monsters) {
        for (BattleMonster* monster : monsters) {
            if (!IsAlive(monster) || monster->IsBoss()) continue;
            const Vec3 position = Field::PositionOf(*monster);
            const float distance = Distance(position, centre);
            const float pull = distance - GameDefine::Battle_AttackRange;
            // Monsters stop at attack range from the caster. If that range were 2 and Space 6, a
            // monster 5 away would move 3, while one at 1.5 or at 6 would stay where it is.
            if (distance >= _skillData->Space() || pull <= 0) continue;
            Tween::Move(monster->Object(), position + (centre - position).Normalized() * pull, PullSeconds);
        }
    });
}

void BattleSkill_ActionHit_SelfBuff::SetImpl() {
    MessageManager::SendMessage<Call_Battle_AddHeroBuff>(
        {_battleAttacker,
         std::make_shared<Data_Buff>(_buffStat, _skillData->GetValue(false), _skillData->ApplyTime())});
}
