/*
 * Answers from the application settings a frame after being asked, and updates by opening the
 * store.
 */
#include "online/device/StoreUpdate.h"

#include "engine/Wait.h"
#include "frame/GameUtil.h"
#include "frame/settings/AppSettings.h"

namespace StoreUpdate {

std::string_view Name(Availability availability) {
    return availability == Availability::UpdateAvailable ? "UpdateAvailable" : "UpdateNotAvailable";
}

Task<std::optional<Availability>> GetUpdateInfo() {
    co_await NextFrame();
    using Answer = AppSettings::StoreUpdateAnswer;
    const Answer answer = AppSettings::Current().StoreUpdate;
    // Failed stays apart from "no update", so a caller can tell the two.
    if (answer == Answer::Failed) co_return std::nullopt;
    co_return answer == Answer::Available ? Availability::UpdateAvailable : Availability::UpdateNotAvailable;
}

Task<> StartImmediateUpdate() {
    GameUtil::GotoStore();
    // Completes a frame later, whatever the player does in the store.
    co_await NextFrame();
}

}  // namespace StoreUpdate
