/*
 * Runs the common life of a skill shape. Cast spawns it and hands it to Play, which stores caster,
 * data and pool and then calls the subclass's PlayImpl; that sends its shots through Shoot and
 * ends with Stop.
 */
#include "battle/skill/BattleSkillBase.h"

#include "engine/Wait.h"
#include "frame/pool/AddressablesObjectSpawnPool.h"
#include "rules/Data_Skill.h"

using enum MessageID;

Task<> BattleSkillBase::Cast(IBattleAttacker& caster, std::shared_ptr<Data_Skill> skill,
                             AddressablesObjectSpawnPool& pool) {
    SceneObject* object = co_await pool.Spawn(skill->SkillPrefabName());
    if (!object) co_return;
    // The stage can end while the object is being spawned; the shape then goes back unplayed.
    if (caster.IsOver()) {
        pool.Despawn(object);
        co_return;
    }
    Handle<BattleSkillBase>(object->GetComponent<BattleSkillBase>())->Play(caster, std::move(skill), pool);
}

void BattleSkillBase::AddMessageListener() {
    const auto stopIfPlaying = [this] {
        // An inactive shape is already out of use and must not be despawned again.
        if (Object().ActiveSelf()) Stop();
    };
    AddListener<Event_Battle_StageOver>(stopIfPlaying);
    AddListener<Event_Battle_Ready>(stopIfPlaying);
}

void BattleSkillBase::Play(IBattleAttacker& battleAttacker, std::shared_ptr<Data_Skill> skillData,
                           AddressablesObjectSpawnPool& pool) {
    _battleAttacker = &battleAttacker;
    _skillData = std::move(skillData);
    _skillPool = &pool;
    // Comes last: PlayImpl reads the fields above at once, and some shapes call Stop before it
    // returns.
    PlayImpl();
}

void BattleSkillBase::Stop() {
    StopAllRoutines();
    if (_skillPool) _skillPool->Despawn(&Object());
}

Task<> BattleSkillBase::Stop(float delay) {
    co_await WaitSeconds(delay);
    Stop();
}

void BattleSkillBase::Shoot(Vec3 start, Vec3 end, Quat rotation) {
    // The request carries all that the action needs, so a shot goes on after its shape has been
    // despawned.
    SendMessage<Call_Battle_PlaySkillAction>({.Rotation = rotation,
                                              .SkillData = _skillData,
                                              .BattleAttacker = _battleAttacker,
                                              .Start = start,
                                              .End = end,
                                              .Duration = _skillData->Duration()});
}
