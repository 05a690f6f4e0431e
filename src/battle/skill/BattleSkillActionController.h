#pragma once

#include "battle/skill/StageSpawner.h"

/// Turns each shot of a skill into a skill action, with the damage of its hits fixed by one roll.
class BattleSkillActionController : public StageSpawner {
public:
    BattleSkillActionController() : StageSpawner(false) {}

protected:
    void AddMessageListener() override;

private:
    Task<> SkillAttack(Msg_SkillAttack request);
};
