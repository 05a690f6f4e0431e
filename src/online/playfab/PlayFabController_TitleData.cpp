#include "frame/GameUtil.h"
#include "frame/format/Strings.h"
#include "frame/format/Tags.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/TextManager.h"
#include "online/Dialogs.h"
#include "online/playfab/PlayFabController.h"
#include "online/playfab/Values.h"
#include "online/playfab/VersionText.h"

using enum MessageID;
namespace TitleKey = backend::TitleKey;

namespace {

constexpr int Text_Maintenance = 171;
constexpr int Text_Update = 172;

void ShowMaintenance(const std::string& message) {
    Dialogs::Fatal(TextManager::GetText(Text_Maintenance), EscapeTags(message));
}

bool NeedsUpdate(const backend::Values& data) {
    return !AcceptsVersion(ValueOf(data, TitleKey::Version), AppSettings::Version());
}

void ErrorPatch(HotPatch::Failure failure) {
    Dialogs::Fatal(Dialogs::ErrorTitle, Format("ERROR({0})", static_cast<int>(failure)));
}

}  // namespace

void PlayFabController::CheckMaintenance() {
    if (_playFabInfo->IsMaster) return;
    _client.GetTitleData(
        {TitleKey::Maintenance},
        [this](const backend::Values& data) {
            const std::string message = ValueOf(data, TitleKey::Maintenance);
            if (message.empty() || std::exchange(_maintenance, true)) return;
            SendMessage<Event_Maintenance>();
            SendMessage<Call_Playfab_Save>();
            Time::SetTimeScale(0);
            ShowMaintenance(message);
        },
        LogError());
}

void PlayFabController::CheckVersion() {
    _client.GetTitleData(
        {TitleKey::Version},
        [this](const backend::Values& data) {
            if (NeedsUpdate(data)) SendMessage<Call_Popup_Open>({.PopupName = "UIPopup_Update"});
        },
        LogError());
}

void PlayFabController::CheckTitleData() {
    _client.GetTitleData(
        {}, [this](const backend::Values& data) { OnTitleData(data); }, ShowError(&PlayFabController::CheckTitleData));
}

void PlayFabController::OnTitleData(const backend::Values& data) {
    if (const std::string masters = ValueOf(data, TitleKey::Masters); !masters.empty()) {
        _playFabInfo->IsMaster = masters.find(_playFabInfo->PlayFabID) != std::string::npos;
    }
    const std::string maintenance = ValueOf(data, TitleKey::Maintenance);
    if (!_playFabInfo->IsMaster && !maintenance.empty()) return ShowMaintenance(maintenance);
    if (NeedsUpdate(data)) {
        return SendMessage<Call_Popup_Ok>({.Title = TextManager::GetText(Text_Update),
                                           .Content = TextManager::GetText(TextManager::Text_Msg_BuildUpdate),
                                           .Callback = [](bool) { GameUtil::GotoStore(); }});
    }
    const std::string url = HotPatch::FindUrl(ValueOf(data, TitleKey::Hotfix), _playFabInfo->IsMaster);
    HotPatch::CheckPatch(url) ? DownloadPatch(url) : LoadPatch();
}

void PlayFabController::DownloadPatch(const std::string& url) {
    _client.Download(url, [this, url](const std::optional<std::string>& bundle) {
        if (!bundle) return ErrorPatch(HotPatch::Failure::NotFetched);
        if (bundle->empty()) return ErrorPatch(HotPatch::Failure::NoValidData);
        if (!HotPatch::Store(url, *bundle)) return ErrorPatch(HotPatch::Failure::NotStored);
        LoadPatch();
    });
}

void PlayFabController::LoadPatch() {
    if (const auto failure = _hotPatch.Load()) return ErrorPatch(*failure);
    SetSessionID();
}
