/*
 * Holds the small controls of the battle screen, several of which appear or vanish by the stage
 * type in Event_Battle_Ready. The camera button keeps its setting in the preferences and announces
 * it by message.
 */
#include "ui/hud/main/UIMain.h"

#include "battle/StageKinds.h"
#include "engine/Preferences.h"
#include "rules/Data_Stage.h"
#include "ui/base/Screen.h"

using enum MessageID;

namespace {

constexpr int CameraSettingCount = 3;

int StoredCameraSetting() {
    // Forces whatever is stored into 0 to 2, so a stored 7 is taken as 2.
    return std::clamp(Prefs().GetInt(GameDefine::SaveKey_Camera()), 0, CameraSettingCount - 1);
}

}  // namespace

void UIMain_Camera::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) { SetActive(!IsBossMode(stage->StageType())); });
}

// Announces the stored setting too, so it applies before the first press.
void UIMain_Camera::Start() { UpdateNumber(StoredCameraSetting()); }

void UIMain_Camera::OnClickImpl() {
    // Runs 0, 1, 2 and back to 0, while the label counts from 1 to 3.
    const int setting = (StoredCameraSetting() + 1) % CameraSettingCount;
    Prefs().SetInt(GameDefine::SaveKey_Camera(), setting);
    UpdateNumber(setting);
}

void UIMain_Camera::UpdateNumber(int setting) {
    _number->SetText(std::to_string(setting + 1));
    SendMessage<Event_Battle_CameraFovChange>(setting);
}

void UIMain_StageButtonCheck::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) { SetActive(stage->StageType() == Type_Stage::Normal); });
}

void UIMain_StageExitButton::AddMessageListener() {
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        SetActive(stage->StageType() == Type_Stage::Grade || IsGatheringMode(stage->StageType()));
    });
    // No exit can be asked for between the end of a stage and the next one that allows it.
    AddListener<Event_Battle_StageOver>([this] { SetActive(false); });
}

void UIMain_UserInfoButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_UserInfo); }
