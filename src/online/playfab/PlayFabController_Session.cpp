/*
 * Watches whether this device still holds the player's session, and turns backend errors into
 * dialogs, log lines or a stopped game. CheckSessionID and both error handlers lead to
 * ExpireSession once another sign-in has taken over, and ShowError and LogError wrap the handlers
 * as callbacks for requests.
 */
#include "engine/Device.h"
#include "engine/Log.h"
#include "frame/bus/Requests.h"
#include "frame/text/TextManager.h"
#include "online/Dialogs.h"
#include "online/playfab/PlayFabController.h"
#include "online/playfab/Values.h"

using enum MessageID;
using backend::ErrorCode;
using backend::DataKey::SessionStamp;

void PlayFabController::CheckSessionID() {
    if (!_update || !_sessionExpireCheck) return;
    _client.GetUserData({SessionStamp})
        .Then(
            [this](const backend::Values& data) {
                if (ConfirmSession(data)) RepeatUnansweredClaim();
            },
            LogError());
}

bool PlayFabController::ConfirmSession(const backend::Values& data) {
    // A missing stamp reads as an empty string, which differs from any number, so it expires the
    // session too. A session that has already expired gives false even when the stamp matches.
    if (ValueOf(data, SessionStamp) != std::to_string(_sessionTimeStamp)) ExpireSession();
    return !_sessionExpired;
}

void PlayFabController::ExpireSession() {
    if (std::exchange(_sessionExpired, true)) return;
    StopGame();
    SendMessage<Event_Playfab_ExpireSession>();
    ShowFatal("", TextManager::GetText(TextManager::Text_Msg_SessionExpired));
}

void PlayFabController::StopGame() {
    _update = false;
    _sessionExpireCheck = false;
    Time::SetTimeScale(0);
}

void PlayFabController::ErrorPlayFab(const backend::Error& error, std::function<void()> closed) {
    if (error.code == ErrorCode::SessionReplaced) return ExpireSession();
    Log::Error(error.Report());
    // On this return, and on the one for a replaced session, closed is not called, so a start-up
    // that waits for it in UntilAnswered goes no further.
    if (error.code == ErrorCode::AccountBanned && std::exchange(_banShown, true)) return;
    Dialogs::BackendError(error, std::move(closed));
}

void PlayFabController::ErrorPlayFab_Silence(const backend::Error& error) {
    // The service may know before the next check does, or when two devices stamped in the same second.
    if (error.code == ErrorCode::SessionReplaced) return ExpireSession();
    if (error.code != ErrorCode::AccountBanned) return Log::Error(error.Report());
    // Must come before StopGame, which clears _update.
    if (_update) SendMessage<Event_Playfab_ExpireSession>();
    StopGame();
    ErrorPlayFab(error);
}

PlayFabController::Failed PlayFabController::ShowError() {
    return [this](const backend::Error& error) { ErrorPlayFab(error); };
}

PlayFabController::Failed PlayFabController::LogError() {
    return [this](const backend::Error& error) { ErrorPlayFab_Silence(error); };
}
