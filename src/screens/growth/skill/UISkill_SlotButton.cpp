/*
 * Shows the skill that the current group holds in one slot, and announces that skill when the slot
 * is clicked. The group button sends the next group's number; the slots keep it and read their
 * skill anew from the user's record. A slot has one of three looks: locked by level, empty or
 * filled.
 */
#include "screens/growth/skill/UISkill_SlotButton.h"

#include "rules/Data_Skill.h"
#include "rules/GameFormula.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"

void UISkill_GroupButton::OnClickImpl() {
    SendMessage<MessageID::Event_Skill_GroupNumberUpdate>(NextGroup(GameDefine::MaxSkillGroup));
}

void UISkill_SlotButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    UpdateInfo();
}

void UISkill_SlotButton::AddMessageListener() {
    AddListener<MessageID::Event_Battle_SubTap_Click>([this](Type_SubTap tap) {
        // Other tabs match neither test and leave the slot as it is.
        if (tap == Type_SubTap::Skill_Active) SetActive(IsActiveSlot());
        if (tap == Type_SubTap::Skill_Passive) SetActive(!IsActiveSlot());
    });
    AddListener<MessageID::Event_Skill_GroupNumberUpdate>([this](int group) {
        _currentGroup = group;
        UpdateInfo();
    });
    AddListener<MessageID::Event_Skill_Equipped>(&UISkill_SlotButton::UpdateInfo);
    AddListener<MessageID::Event_Skill_SkillInfoUpdate>(&UISkill_SlotButton::UpdateInfo);
}

void UISkill_SlotButton::OnClickImpl() { SendMessage<MessageID::Event_Skill_SkillSelectionFromSlot>(_skillData); }

// If there were 4 active slots, slot 4 would be active and slot 5 passive.
bool UISkill_SlotButton::IsActiveSlot() const { return _slotIndex <= GameDefine::MaxSkillActiveSlots; }

void UISkill_SlotButton::UpdateInfo() {
    const int unlockLevel = GameFormula::GetSkillSlotUnlockLevel(_slotIndex);
    const bool locked = UserData()->Level() < unlockLevel;
    // A locked slot drops its skill, which also turns the button off below, so that it takes
    // clicks only while there is a skill to announce.
    _skillData = locked ? nullptr : UserData()->GetSkill(_currentGroup, _slotIndex);

    ::SetActive(_lock, locked);
    ::SetActive(_empty, !locked && !_skillData);
    ::SetActive(_skillInfo, _skillData != nullptr);
    ::SetActive(_passive, _skillData && _skillData->Type() == Type_Skill::Passive);
    SetButtonInteractable(_skillData != nullptr);
    if (locked) _unlockLevel->SetText(LevelText(unlockLevel));
    if (_skillData) ResourceLoad::SetSprite(_skillIcon, _skillData->IconName());
}
