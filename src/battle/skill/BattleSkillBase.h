#pragma once

#include <memory>

#include "battle/Combatants.h"
#include "frame/bus/MessageListener.h"

/// The shape of a skill: where and when its actions are placed. It deals no damage itself, and returns to its caster's
/// pool when all are placed or the stage ends.
class BattleSkillBase : public MessageListener {
public:
    /// Takes the skill's shape from the caster's own pool and plays it, unless the stage is over by then.
    static Task<> Cast(IBattleAttacker& caster, std::shared_ptr<Data_Skill> skill, AddressablesObjectSpawnPool& pool);

    void Play(IBattleAttacker& battleAttacker, std::shared_ptr<Data_Skill> skillData,
              AddressablesObjectSpawnPool& pool);
    /// Cancels the shots not yet placed.
    void Stop();
    Task<> Stop(float delay);

protected:
    void AddMessageListener() override;
    virtual void PlayImpl() = 0;

    void Shoot(Vec3 start, Vec3 end, Quat rotation = {});
    SceneObject& CasterModel() const { return _battleAttacker->GetModel(); }

    Handle<IBattleAttacker> _battleAttacker;
    std::shared_ptr<Data_Skill> _skillData;

private:
    Handle<AddressablesObjectSpawnPool> _skillPool;
};
