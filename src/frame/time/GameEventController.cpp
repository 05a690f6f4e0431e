/*
 * Compares two end times from the settings with an estimate of the server's time, and answers
 * other code through message listeners. Each server-time announcement stores how far that clock
 * leads the device's. Now() adds this lead to the device's clock, so the estimate keeps moving
 * between announcements.
 */
#include "frame/time/GameEventController.h"

#include "engine/Device.h"
#include "frame/bus/Requests.h"
#include "frame/define/PopupNames.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/TextManager.h"

namespace {

std::string EndDates() {
    const auto localDate = [](DateTime end) { return end.ToLocal().ToString("yyyy/MM/dd"); };
    const AppSettings& settings = AppSettings::Current();
    // The event's date comes first, then the shop's, parted by a bar. Both are in the device's
    // time zone.
    return localDate(settings.EventEndTime) + "|" + localDate(settings.EventShopEndTime);
}

}  // namespace

bool GameEventController::IsEnableEvent() const { return Now() < AppSettings::Current().EventEndTime; }

bool GameEventController::IsEnableShopEvent() const { return Now() < AppSettings::Current().EventShopEndTime; }

void GameEventController::AddMessageListener() {
    AddListener<MessageID::Event_Time_UpdateServerTime>([this](DateTime serverTime) {
        // With the server at 10000 ms and the device at 7000 ms, the lead is 3000. It is negative
        // when the device's clock is ahead.
        _serverLeadMilliseconds = serverTime.UnixMilliseconds() - UtcNow().UnixMilliseconds();
    });
    AddListener<MessageID::Get_Event_Halloween_EndTime>([](const Answer<std::string>& answer) { answer(EndDates()); });
    AddListener<MessageID::Get_Event_Halloween_Enable>([this](const Answer<bool>& answer) { answer(IsEnableEvent()); });
    AddListener<MessageID::Get_Event_Halloween_ShopEnable>(
        [this](const Answer<bool>& answer) { answer(IsEnableShopEvent()); });
    AddListener<MessageID::Call_Event_Halloween_OpenPopup>(&GameEventController::OpenPopup);
}

void GameEventController::OpenPopup() {
    // The popup holds the shop, so it outlasts the event itself.
    if (IsEnableShopEvent()) {
        ::OpenPopup(PopupName::UIPopup_Event_Halloween);
    } else {
        ShowToast(TextManager::Text_Toast_EventEnd);
    }
}

// Before the first announcement the lead is 0, so the device's clock decides alone.
DateTime GameEventController::Now() const {
    return DateTime::FromUnixMilliseconds(UtcNow().UnixMilliseconds() + _serverLeadMilliseconds);
}
