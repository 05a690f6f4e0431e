#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/Data_Skill.h"

class Data_Pet;
class Data_PetSkill;

/// The attack that a pet casts: a skill whose value and cooldown are the pet skill's.
class Data_Skill_Pet : public Data_Skill {
public:
    /// Takes the numbers instead of a pointer, as a cast in flight may outlive the pet.
    void SetPetSkillData(const Data_PetSkill& petSkill);
    int64_t GetValue(bool) const override { return _petValue; }
    float GetCoolTime() const override { return _petCoolTime; }

private:
    int64_t _petValue = 0;
    float _petCoolTime = 0;
};

/// A pet's one skill: a passive bonus or an attack.
class Data_PetSkill {
public:
    /// Follows the pet's row and star. The pet calls it when it is made and whenever its star changes.
    void Set(const Data_Pet& petData);

    int ID() const;
    /// Per mille.
    int64_t Value() const;
    /// In seconds.
    float Cooltime() const;
    std::string Description() const;
    const std::string& IconName() const;
    /// Null for a passive bonus.
    const std::shared_ptr<Data_Skill_Pet>& AttackSkillData() const { return _attackSkill; }
    static std::string ToColor1(const std::string& text);

private:
    const Table::PetSkill* _row = nullptr;
    int _star = 0;
    std::shared_ptr<Data_Skill_Pet> _attackSkill;
};
