/*
 * Answers each skill shot by computing its damage, spawning the action's object and starting it
 * with that damage.
 */
#include "battle/skill/BattleSkillActionController.h"

#include "battle/skill/SkillActions.h"
#include "rules/Data_Skill.h"
#include "rules/GameFormula.h"

void BattleSkillActionController::AddMessageListener() {
    StageSpawner::AddMessageListener();
    AddListener<MessageID::Call_Battle_PlaySkillAction>([this](const auto& request) { Serve(SkillAttack(request)); });
}

Task<> BattleSkillActionController::SkillAttack(Msg_SkillAttack request) {
    int critical = 0;
    // Computed before the wait, while the caster is at hand; its strength at the moment of the
    // shot counts.
    const BigInt damage = GameFormula::ToRateMultiple(
        request.BattleAttacker->GetResultSkillAttackPoint(false, critical), request.SkillData->GetValue(false));
    SceneObject* object = co_await _pool->Spawn(request.SkillData->ActionPrefabName());
    // The caster may vanish during the wait, and Play dereferences it.
    if (!object || !request.BattleAttacker) {
        _pool->Despawn(object);
        co_return;
    }
    object->SetRotation(request.Rotation);
    Handle<BattleSkill_Action_Base>(object->GetComponent<BattleSkill_Action_Base>())->Play(request, damage, *_pool);
}
