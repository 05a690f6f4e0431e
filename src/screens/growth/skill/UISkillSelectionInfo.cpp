#include "screens/growth/skill/UISkillSelectionInfo.h"

#include "rules/Data_Skill.h"
#include "ui/base/Screen.h"

namespace {

constexpr int Text_Skill = 3;

void Celebrate(const QQuickItem* at) {
    PlaySound("SFX_LevelUp");
    PlayFx("Fx_UI_LevelUp2", at);
}

}  // namespace

void UISkillSelectionInfo::AddMessageListener() {
    AddListener<MessageID::Event_Skill_SkillSelection>([this](const std::shared_ptr<Data_Skill>& skill) {
        _skillData = skill;
        UpdateInfo();
    });
    AddListener<MessageID::Event_Skill_SkillInfoUpdate>(&UISkillSelectionInfo::UpdateInfo);
}

void UISkillSelectionInfo::UpdateInfo() {
    if (!_skillData) return;
    _skillItem->Set(_skillData, true);
    _skillName->SetText(_skillData->Name());

    std::string explain = _skillData->Explain();
    if (!explain.empty() && _skillData->Level() > 0 && !_skillData->IsPowerMaxLevel()) {
        explain += "<br><size=+10><sprite=0></size><br>" + _skillData->Explain_Next();
    }
    _skillExplain->SetText(explain);
}

void UISkillSelectionInfo_Button::AddMessageListener() {
    AddListener<MessageID::Event_Skill_SkillSelection>([this](const std::shared_ptr<Data_Skill>& skill) {
        _currentSkillData = skill;
        Refresh();
    });
    AddListener<MessageID::Event_Skill_SkillInfoUpdate>(&UISkillSelectionInfo_Button::Refresh);
}

void UISkillSelectionInfo_Button::Refresh() {
    if (_currentSkillData) UpdateInfo();
}

bool UISkillSelectionInfo_Button::CheckCopies() {
    if (_currentSkillData->Amount() >= _currentSkillData->UpgradeCost_Amount()) return true;
    SendMessage<MessageID::Call_ToastMessage>(
        Format(TextManager::GetText(TextManager::Text_Toast_CommonCurrencyLack), TextManager::GetText(Text_Skill)));
    return false;
}

void UISkillSelectionInfo_ChangeButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_SkillChanger, _currentSkillData); }

void UISkillSelectionInfo_EquipButton::AddMessageListener() {
    UISkillSelectionInfo_Button::AddMessageListener();
    AddListener<MessageID::Event_Skill_GroupNumberUpdate>([this](int group) {
        _currentSlotGroup = group;
        Refresh();
    });
    AddListener<MessageID::Event_Skill_Equipped>([this] { Refresh(); });
}

void UISkillSelectionInfo_EquipButton::UpdateInfo() {
    const bool equipped = _currentSkillData->IsEquip(_currentSlotGroup);
    SetButtonInteractable(_currentSkillData->Level() > 0);
    ::SetActive(_equip, !equipped);
    ::SetActive(_unequip, equipped);
}

void UISkillSelectionInfo_EquipButton::OnClickImpl() {
    SendMessage<MessageID::Call_Skill_Equip>(
        {.GroupIndex = _currentSlotGroup, .SkillData = _currentSkillData, .Equip = ActiveSelf(_equip)});
}

void UISkillSelectionInfo_UpgradeButton::UpdateInfo() {
    SetButtonActive(!_currentSkillData->IsMaxLevel());
    SetButtonInteractable(_currentSkillData->Level() > 0);
}

void UISkillSelectionInfo_UpgradeButton::OnClickImpl() {
    if (_currentSkillData->IsMaxLevel()) {
        ShowToast(TextManager::Text_Toast_MaxLevel);
        return SetButtonActive(false);
    }
    if (!CheckCopies()) return;
    Celebrate(_fxTarget);
    SendMessage<MessageID::Call_Skill_SkillUpgrade>(_currentSkillData);
}

void UISkillSelectionInfo_PowerUpButton::UpdateInfo() {
    SetButtonActive(_currentSkillData->IsMaxLevel());
    if (!_currentSkillData->IsMaxLevel()) return;
    _costInfo->Set_Type(Type_Item::SkillBook, _currentSkillData->UpgradeCost_SkillBook());
    if (_currentSkillData->IsPowerMaxLevel()) _costInfo->SetBlock(true);
}

void UISkillSelectionInfo_PowerUpButton::OnClickImpl() {
    if (_currentSkillData->IsPowerMaxLevel()) return ShowToast(TextManager::Text_Toast_MaxLevel);
    if (!CheckCopies()) return;
    if (UserData()->GetItemValue(Type_Item::SkillBook) < _currentSkillData->UpgradeCost_SkillBook()) {
        return ShowLackToast(Type_Item::SkillBook);
    }
    Celebrate(_fxTarget);
    SendMessage<MessageID::Call_Skill_SkillPowerUpgrade>(_currentSkillData);
}
