/*
 * Draws one skill in a cell and reports a tap on it as a selection. Set stores the skill and draws
 * it; later messages make the cell read the same record again. A tap marks nothing directly: the
 * selection comes back as a message, and each cell compares it with its own skill.
 */
#include "screens/growth/skill/UISkillItem_Button.h"

#include "rules/Data_Skill.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"

void UISkillItem_Button::Set(std::shared_ptr<Data_Skill> skill, bool onlyView) {
    _skillData = std::move(skill);
    if (_skillData) ResourceLoad::SetSprite(_icon, _skillData->IconName(), true);
    UpdateInfo();
    SetButtonInteractable(!onlyView);
}

void UISkillItem_Button::UpdateInfo() {
    // Messages can reach a cell that has not been given a skill.
    if (!_skillData) return;
    const Data_Skill& skill = *_skillData;
    // Level 0 stands for a skill not yet unlocked: its level stays blank and the unlock level
    // shows instead.
    const bool locked = skill.Level() == 0;

    _count->SetText(Format("{0}/{1}", CopiesText(skill.Amount()), skill.UpgradeCost_Amount()));
    _ownProgress->SetValue(skill.UpgradeCost_AmountRate());
    _level->SetText(locked ? "" : LevelText(skill.Level()));
    ::SetActive(_lock, locked);
    if (locked) _unlockLevel->SetText(LevelText(skill.UnlockLevel()));
    ::SetActive(_equip, skill.IsEquip(_currentGroup));
}

void UISkillItem_Button::AddMessageListener() {
    AddListener<MessageID::Event_Skill_GroupNumberUpdate>([this](int group) {
        // Stored before the redraw, because the equip mark is looked up for this group.
        _currentGroup = group;
        UpdateInfo();
    });
    AddListener<MessageID::Event_Skill_Equipped>(&UISkillItem_Button::UpdateInfo);
    AddListener<MessageID::Event_Skill_SkillInfoUpdate>(&UISkillItem_Button::UpdateInfo);
    AddListener<MessageID::Event_Gacha_Play>(&UISkillItem_Button::UpdateInfo);
    AddListener<MessageID::Event_Skill_ChangeBook>(&UISkillItem_Button::UpdateInfo);
    AddListener<MessageID::Event_Skill_SkillSelection>([this](const std::shared_ptr<Data_Skill>& selected) {
        // Compares pointers, so the mark needs the very same record. Cells that are not
        // interactable skip this.
        if (_skillData && IsInteractable()) ::SetActive(_selection, selected == _skillData);
    });
}

void UISkillItem_Button::OnClickImpl() { SendMessage<MessageID::Event_Skill_SkillSelection>(_skillData); }
