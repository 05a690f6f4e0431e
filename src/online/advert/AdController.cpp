/*
 * Serves reward requests with adverts while keeping the client's threads away from the game's
 * state. Start creates the slots and loads them. OnRequest then keeps the request's callback and
 * shows the named advert. The listeners only append to a locked queue, and Update replays it in
 * order on the game's side, where OnAdEvent pays out or drops the callback.
 */
#include "online/advert/AdController.h"

#include "engine/Log.h"
#include "frame/bus/Requests.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/TextManager.h"
#include "player/Data_User.h"

void AdController::AddMessageListener() { AddListener<MessageID::Call_AD>(&AdController::OnRequest); }

void AdController::Start() {
    // The client gets its application id before any slot exists, because Preload loads the adverts
    // at once and CardAdClient refuses to load without an id.
    const AppSettings& settings = AppSettings::Current();
    _client.Initialize(settings.AdAppId);
    CreateSlot(Buff, settings.AdUnitBuff);
    CreateSlot(Dia, settings.AdUnitDia);
    CreateSlot(Gacha, settings.AdUnitGacha);
    Preload();
}

void AdController::Update() {
    // The events are handled after the lock is released. Closed leads to Preload, and an advert
    // may call its listener from inside Load, which would lock the same mutex again. Events raised
    // meanwhile wait for the next Update.
    std::unique_lock lock(_queue->mutex);
    const auto events = std::exchange(_queue->events, {});
    lock.unlock();
    for (const auto& [event, message] : events) OnAdEvent(event, message);
}

void AdController::CreateSlot(const char* name, const std::string& unitId) {
    // The listener holds the queue itself, not the controller, so a late call from another thread
    // still finds a live queue after the controller is gone.
    _rewardedAds[name] = _client.CreateRewardedAd(unitId, [queue = _queue](AdEvent event, const std::string& message) {
        const std::lock_guard lock(queue->mutex);
        queue->events.emplace_back(event, message);
    });
}

void AdController::Preload() {
    for (const auto& [name, ad] : _rewardedAds) {
        if (!ad->IsLoaded()) ad->Load();
    }
}

void AdController::OnRequest(const Msg_AD& request) {
    if (_userData->IsAdFree()) {
        if (request.Callback) request.Callback();
    } else if (!_callBack) {
        // A callback that is set marks an advert in progress, and further requests are ignored
        // until OnAdEvent or ShowRewardedAd clears it.
        _callBack = request.Callback;
        ShowRewardedAd(request.ADName);
    }
}

void AdController::ShowRewardedAd(const std::string& name) {
    const auto slot = _rewardedAds.find(name);
    if (slot == _rewardedAds.end()) {
        _callBack = nullptr;
    } else if (slot->second->IsLoaded()) {
        slot->second->Show();
    } else {
        // The request is dropped, not queued: the player has to ask again once the load begun here
        // is done.
        ShowToast(TextManager::Text_Toast_LoadingAd);
        _callBack = nullptr;
        slot->second->Load();
    }
}

void AdController::OnAdEvent(AdEvent event, const std::string& message) {
    switch (event) {
        case AdEvent::Loaded: return Log::Info("HandleRewardedAdLoaded event received");
        case AdEvent::FailedToLoad:
            return Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
        case AdEvent::Opening: return Log::Info("HandleRewardedAdOpening event received");
        case AdEvent::FailedToShow: _callBack = nullptr; return;
        case AdEvent::EarnedReward:
            Log::Info("HandleUserEarnedReward");
            if (_callBack) _callBack();
            // Clearing it here pays one request once, even if the event comes twice. Closed clears
            // it too, so an advert closed early pays nothing.
            _callBack = nullptr;
            return;
        case AdEvent::Closed:
            Log::Info("HandleRewardedAdClosed event received");
            _callBack = nullptr;
            return Preload();
    }
}
