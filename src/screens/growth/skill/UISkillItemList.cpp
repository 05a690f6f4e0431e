/*
 * Shows the user's skills of one type in a fixed set of cells. A sub-tab click picks the type and
 * rebuilds the list, and a skill chosen from a slot may switch the tab first by sending the
 * messages itself. Each rebuild selects the first skill, if there is one, and then asks for a
 * refresh.
 */
#include "screens/growth/skill/UISkillItemList.h"

#include "rules/Data_Skill.h"
#include "screens/growth/shared/LargestKind.h"
#include "screens/growth/skill/UISkillItem_Button.h"
#include "tables/Skill.h"
#include "ui/base/Screen.h"

void UISkillItemList::AddMessageListener() {
    AddListener<MessageID::Event_Battle_SubTap_Click>(&UISkillItemList::OnSubTap);
    AddListener<MessageID::Event_Skill_SkillSelectionFromSlot>(&UISkillItemList::OnSelectionFromSlot);
}

void UISkillItemList::OnEnable() {
    // Start does its own update, so only later enablings need this refresh.
    if (_init) SendMessage<MessageID::Event_Skill_SkillInfoUpdate>();
}

void UISkillItemList::Start() {
    UpdateList(true);
    _init = true;
}

int UISkillItemList::CellCount() { return LargestKind<Table::Skill>(); }

void UISkillItemList::OnSubTap(Type_SubTap tap) {
    const bool ownTap = tap == Type_SubTap::Skill_Active || tap == Type_SubTap::Skill_Passive;
    if (ownTap) _currentSkillType = tap == Type_SubTap::Skill_Active ? Type_Skill::Active : Type_Skill::Passive;
    // Other tabs rebuild the list as well, but without marking its skills as seen.
    UpdateList(ownTap);
}

void UISkillItemList::OnSelectionFromSlot(const std::shared_ptr<Data_Skill>& skill) {
    if (skill->Type() != _currentSkillType) {
        const auto tap = skill->Type() == Type_Skill::Passive ? Type_SubTap::Skill_Passive : Type_SubTap::Skill_Active;
        SendMessage<MessageID::Event_Battle_SubTap_Click>(tap);
        SendMessage<MessageID::Event_Battle_SubTap_Clicked>(tap);
    }
    // Must follow the tab messages: the rebuild in OnSubTap selects the first skill and would
    // replace this choice if it came later.
    SendMessage<MessageID::Event_Skill_SkillSelection>(skill);
}

void UISkillItemList::UpdateList(bool seen) {
    auto skills = UserData()->Skills();
    // The list is a copy, so filtering it leaves the user's own skills untouched.
    std::erase_if(skills, [this](const auto& skill) { return skill->Type() != _currentSkillType; });

    const auto cells = FindAll<UISkillItem_Button>(this);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells beyond the last skill are hidden and keep their old content.
        cells[i]->SetActive(i < skills.size());
        if (i >= skills.size()) continue;
        cells[i]->Set(skills[i], false);
        if (seen) skills[i]->SetCheck();
    }
    if (!skills.empty()) SendMessage<MessageID::Event_Skill_SkillSelection>(skills.front());
    SendMessage<MessageID::Event_Skill_SkillInfoUpdate>();
}
