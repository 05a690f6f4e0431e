/*
 * Shows the skill last selected and lets the player act on it. The panel and its buttons follow
 * the same two messages, so one selection or one change of the skill redraws them all. Clicks
 * change no skill data here: they send a request or open a popup with the followed record, and the
 * two buttons that cost something check the price first.
 */
#include "screens/growth/skill/UISkillSelectionInfo.h"

#include "rules/Data_Skill.h"
#include "screens/growth/shared/GrowthButtons.h"
#include "ui/base/Screen.h"

void UISkillSelectionInfo::AddMessageListener() {
    Follow<MessageID::Event_Skill_SkillSelection, MessageID::Event_Skill_SkillInfoUpdate>(*this);
}

void UISkillSelectionInfo::Draw(const Data_Skill& skill) {
    _skillItem->Set(_record, true);
    _skillName->SetText(skill.Name());

    std::string explain = skill.Explain();
    // A skill at level 0 shows only its present text, and so does one at the power cap, which has
    // no next level to describe.
    if (!explain.empty() && skill.Level() > 0 && !skill.IsPowerMaxLevel()) {
        explain += "<br><size=+10><sprite=0></size><br>" + skill.Explain_Next();
    }
    _skillExplain->SetText(explain);
}

void UISkillSelectionInfo_Button::AddMessageListener() {
    Follow<MessageID::Event_Skill_SkillSelection, MessageID::Event_Skill_SkillInfoUpdate>(*this);
}

bool UISkillSelectionInfo_Button::CheckCopies() {
    // Holding exactly the cost is enough: at a cost of 5, 5 copies pass and 4 bring up the toast.
    if (_record->Amount() >= _record->UpgradeCost_Amount()) return true;
    ShowLackToast(TextManager::GetText(TextManager::Text_Skill));
    return false;
}

void UISkillSelectionInfo_ChangeButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_SkillChanger, _record); }

void UISkillSelectionInfo_EquipButton::AddMessageListener() {
    UISkillSelectionInfo_Button::AddMessageListener();
    AddListener<MessageID::Event_Skill_GroupNumberUpdate>([this](int group) {
        _currentSlotGroup = group;
        UpdateInfo();
    });
    AddListener<MessageID::Event_Skill_Equipped>([this] { UpdateInfo(); });
}

void UISkillSelectionInfo_EquipButton::Draw(const Data_Skill& skill) {
    SetButtonInteractable(skill.Level() > 0);
    Write_worn(skill.IsEquip(_currentSlotGroup));
}

void UISkillSelectionInfo_EquipButton::OnClickImpl() {
    // Asks for the opposite of the state that Draw last wrote for this group.
    SendMessage<MessageID::Call_Skill_Equip>({.GroupIndex = _currentSlotGroup, .SkillData = _record, .Equip = !_worn});
}

void UISkillSelectionInfo_UpgradeButton::Draw(const Data_Skill& skill) {
    SetButtonActive(!skill.IsMaxLevel());
    SetButtonInteractable(skill.Level() > 0);
}

void UISkillSelectionInfo_UpgradeButton::OnClickImpl() {
    if (_record->IsMaxLevel()) {
        ShowToast(TextManager::Text_Toast_MaxLevel);
        return SetButtonActive(false);
    }
    if (!CheckCopies()) return;
    PlayLevelUp("Fx_UI_LevelUp2", _fxTarget);
    SendMessage<MessageID::Call_Skill_SkillUpgrade>(_record);
}

void UISkillSelectionInfo_PowerUpButton::Draw(const Data_Skill& skill) {
    // The reverse of the upgrade button's test, so the two take turns at the normal cap.
    SetButtonActive(skill.IsMaxLevel());
    if (!skill.IsMaxLevel()) return;
    _costInfo->Set_Type(Type_Item::SkillBook, skill.UpgradeCost_SkillBook());
    if (skill.IsPowerMaxLevel()) _costInfo->SetBlock(true);
}

void UISkillSelectionInfo_PowerUpButton::OnClickImpl() {
    if (_record->IsPowerMaxLevel()) return ShowToast(TextManager::Text_Toast_MaxLevel);
    if (!CheckCopies()) return;
    // Copies are checked before books, so a player short of both is told about the copies only.
    if (UserData()->GetItemValue(Type_Item::SkillBook) < _record->UpgradeCost_SkillBook()) {
        return ShowLackToast(Type_Item::SkillBook);
    }
    PlayLevelUp("Fx_UI_LevelUp2", _fxTarget);
    SendMessage<MessageID::Call_Skill_SkillPowerUpgrade>(_record);
}
