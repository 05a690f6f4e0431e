#pragma once

#include <memory>

class Data_Skill;

/// The passive skills of a fighting hero.
class IPassiveSkills {
public:
    static constexpr int Passive_BossAddDamage = 24;

    virtual ~IPassiveSkills() = default;
    /// Null unless the skill is in the current skill group.
    virtual std::shared_ptr<Data_Skill> GetPassive(int id) const = 0;
};
