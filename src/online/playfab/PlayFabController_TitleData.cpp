/*
 * Checks the title data for a maintenance notice and for the version that a build must have.
 * ShowMaintenance and NeedsUpdate also serve StartUp, while CheckMaintenance and CheckVersion each
 * fetch their own key and then act on the answer.
 */
#include "backend/protocol/VersionText.h"
#include "frame/bus/Requests.h"
#include "frame/define/PopupNames.h"
#include "frame/format/Tags.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/TextManager.h"
#include "online/playfab/PlayFabController.h"
#include "online/playfab/Values.h"

using enum MessageID;
namespace TitleKey = backend::TitleKey;

void PlayFabController::ShowMaintenance(const std::string& message) {
    ShowFatal(TextManager::GetText(TextManager::Text_MaintenanceTitle), EscapeTags(message));
}

bool PlayFabController::NeedsUpdate(const backend::Values& data) {
    return !backend::AcceptsVersion(ValueOf(data, TitleKey::Version), AppSettings::Version());
}

void PlayFabController::CheckMaintenance() {
    // Masters play on during maintenance, as they do in StartUp.
    if (_playFabInfo->IsMaster) return;
    _client.GetTitleData({TitleKey::Maintenance})
        .Then(
            [this](const backend::Values& data) {
                const std::string message = ValueOf(data, TitleKey::Maintenance);
                // The empty test must stand first: it leaves _maintenance unset until there is a
                // notice. From then on the flag ends later checks here, so the save and the notice
                // are not requested twice.
                if (message.empty() || std::exchange(_maintenance, true)) return;
                SendMessage<Event_Maintenance>();
                SendMessage<Call_Playfab_Save>();
                Time::SetTimeScale(0);
                ShowMaintenance(message);
            },
            LogError());
}

void PlayFabController::CheckVersion() {
    _client.GetTitleData({TitleKey::Version})
        .Then(
            [this](const backend::Values& data) {
                if (NeedsUpdate(data)) SendMessage<Call_Popup_Open>({.PopupName = PopupName::UIPopup_Update});
            },
            LogError());
}
