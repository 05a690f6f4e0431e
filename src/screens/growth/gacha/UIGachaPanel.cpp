/*
 * Connects each gacha panel to its buttons and keeps its level display current. AwakeImpl passes
 * the panel's kind to the buttons, and UpdateInfo redraws the level when the panel is enabled or a
 * draw of its kind is announced. The ring button and the pet page wait for a stage to be cleared.
 */
#include "screens/growth/gacha/UIGachaPanel.h"

#include "rules/Data_Gacha.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"

namespace {

bool HasLevels(Type_Gacha type) {
    return type == Type_Gacha::Sword || type == Type_Gacha::Shield || type == Type_Gacha::Ring;
}

}  // namespace

void UIGachaTap::OnEnable() {
    ::SetActive(_ringGachaButton, UserData()->LastClearStageIndex() >= GameDefine::Lock_EquipmentRing_NeedStage);
}

int UIGachaPanel_Pet::UnlockStage() const { return GameDefine::Lock_Pet_NeedStage; }

void UIGachaPanel_GachaRateButton::OnClickImpl() {
    // Tested before HasLevels, because pets have no levels either and would get the same-rate
    // notice instead of their own window.
    if (_gachaType == Type_Gacha::Pet) return OpenPopup(PopupName::UIPopup_PetGachaRate);
    if (!HasLevels(_gachaType)) return ShowNotice(TextManager::GetText(TextManager::Text_Msg_GachaSameRate));
    OpenPopup(PopupName::UIPopup_GachaRate, Msg_GachaRate{_gachaType, UserData()->GetGachaData(_gachaType)->Level()});
}

void UIGachaPanel::AwakeImpl() {
    _freeOneButton->Set(_gachaType, GameDefine::GachaCount_10, true, false);
    _oneButton->Set(_gachaType, GameDefine::GachaCount_1, false, false);
    _tenButton->Set(_gachaType, GameDefine::GachaCount_10, false, false);
    if (_levelRewardButton) _levelRewardButton->Set(_gachaType);
    _gachaRateButton->Set(_gachaType);
}

void UIGachaPanel::AddMessageListener() {
    AddListener<MessageID::Event_Gacha_Play>([this](const Msg_GachaResult& result) {
        // Draws of the other kinds arrive here too and leave this level unchanged.
        if (result.GachaType == _gachaType) UpdateInfo();
    });
}

void UIGachaPanel::UpdateInfo() {
    // The level widgets are optional, so a kind without levels must leave before they are used.
    if (!HasLevels(_gachaType)) return;
    const auto gacha = UserData()->GetGachaData(_gachaType);
    _level->SetText(LevelText(gacha->Level()));
    _exp->SetText(Format("Lv{0} ({1} / {2})", gacha->Level(), gacha->CurExp(), gacha->NextExp()));
    _expSlider->SetValue(gacha->ExpRate());
}
