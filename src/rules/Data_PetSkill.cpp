/*
 * Links a pet's skill to its table row and star. Data_PetSkill::Set() must run before the other
 * members, as they read the row it stores; for an attack it also copies the current value and
 * cooldown into the castable skill.
 */
#include "rules/Data_PetSkill.h"

#include "frame/format/Extension_Methods.h"
#include "frame/format/Strings.h"
#include "frame/text/TextManager.h"
#include "rules/Data_Pet.h"
#include "tables/PetSkill.h"
#include "tables/Skill.h"

void Data_Skill_Pet::SetPetSkillData(const Data_PetSkill& petSkill) {
    _petValue = petSkill.Value();
    _petCoolTime = petSkill.Cooltime();
}

void Data_PetSkill::Set(const Data_Pet& petData) {
    constexpr int AttackType = 1;
    _row = &Table::PetSkill::GetEntity(petData.ID());
    _star = petData.Star();
    if (_row->type != AttackType) return;
    // Made once and then updated in place, so whoever shares the pointer sees the numbers of a
    // later star.
    if (!_attackSkill) {
        _attackSkill = std::make_shared<Data_Skill_Pet>();
        _attackSkill->Set(Table::Skill::GetEntity(_row->skill_id), 0, 0, nullptr);
    }
    _attackSkill->SetPetSkillData(*this);
}

int Data_PetSkill::ID() const { return _row->Index; }
// Linear in the star: a value of 100 with a gain of 20 gives 160 at star 3. The gain is widened
// first so that the product cannot overflow an int.
int64_t Data_PetSkill::Value() const { return _row->value + int64_t{_row->levelup_value} * _star; }
float Data_PetSkill::Cooltime() const { return _row->cooltime; }
const std::string& Data_PetSkill::IconName() const { return _row->icon; }
std::string Data_PetSkill::ToColor1(const std::string& text) { return "<color=#00FFFF>" + text + "</color>"; }

std::string Data_PetSkill::Description() const {
    const std::string pattern = TextManager::GetText(_row->description);
    const std::string value = ToColor1(ToRateCPrecentString(Value()));
    return _attackSkill ? Format(pattern, value, ToColor1(ToOneDecimal(Cooltime()))) : Format(pattern, value);
}
