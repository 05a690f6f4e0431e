/*
 * Gives the change button its skill before offering the copies, so that the offer has a skill
 * behind it.
 */
#include "screens/growth/skill/UIPopup_SkillChanger.h"

#include "rules/Data_Skill.h"

void UIPopup_SkillChanger::SetData(const std::any& data) {
    const auto skill = std::any_cast<std::shared_ptr<Data_Skill>>(data);
    _changeButton->Set(skill);
    Offer(skill->IconName(), skill->Amount(), 1);
}
