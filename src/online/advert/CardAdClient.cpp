/*
 * Stands in for an advertising service with a popup that counts down. An Ad checks its ids in Load
 * and passes Show on to Open, which creates the card and asks for the popup. Update runs the time
 * down on that same card, and OnPopupClosed reports the outcome to the listener of the advert
 * shown. The client has one card at a time, shared by its adverts, and must outlive them.
 */
#include "online/advert/CardAdClient.h"

#include <algorithm>

#include "frame/define/PopupNames.h"

class CardAdClient::Ad : public RewardedAd {
public:
    Ad(CardAdClient& client, std::string unitId, Listener listener)
        : _client(client), _unitId(std::move(unitId)), _listener(std::move(listener)) {}

    bool IsLoaded() const override { return _loaded; }

    void Load() override {
        // The answer comes through the listener before Load returns, so a listener must not hold a
        // lock that it takes itself.
        _loaded = !_client._appId.empty() && !_unitId.empty();
        if (_loaded) return _listener(AdEvent::Loaded, {});
        _listener(AdEvent::FailedToLoad, "The application id or the unit id is not set.");
    }

    void Show() override {
        // An advert refused because another card is open stays loaded and can be shown later.
        if (!_loaded || _client._card) return _listener(AdEvent::FailedToShow, {});
        _loaded = false;
        _client.Open(_unitId, _listener);
    }

private:
    CardAdClient& _client;
    std::string _unitId;
    Listener _listener;
    bool _loaded = false;
};

std::shared_ptr<RewardedAd> CardAdClient::CreateRewardedAd(const std::string& unitId, RewardedAd::Listener listener) {
    return std::make_shared<Ad>(*this, unitId, std::move(listener));
}

void CardAdClient::AddMessageListener() { AddListener<MessageID::Event_Popup_Closed>(&CardAdClient::OnPopupClosed); }

void CardAdClient::Update() {
    // The long frame after a stay in the background is not time spent watching.
    constexpr float LongestWatchedFrame = 1.0f / 3;
    const float watched = std::min(Time::UnscaledDeltaTime(), LongestWatchedFrame);
    // A frame takes off at most a third of a second, so five seconds need at least fifteen
    // updates. The clamp ends the count at exactly zero, which IsWatched accepts.
    if (_card) _card->SecondsLeft = std::max(0.0f, _card->SecondsLeft - watched);
}

void CardAdClient::Open(const std::string& unitId, const RewardedAd::Listener& listener) {
    _card = std::make_shared<AdvertCard>();
    _card->UnitId = unitId;
    _cardListener = listener;
    listener(AdEvent::Opening, {});
    SendMessage<MessageID::Call_Popup_Open>(
        {.PopupName = PopupName::UIPopup_Advert, .Data = std::shared_ptr<const AdvertCard>(_card)});
}

void CardAdClient::OnPopupClosed(const std::string& name) {
    if (!_card || name != PopupName::UIPopup_Advert) return;
    // The card is released before the listener runs, so a new Show from there is not refused.
    // EarnedReward has to precede Closed, at which AdController forgets the reward.
    if (std::exchange(_card, nullptr)->IsWatched()) _cardListener(AdEvent::EarnedReward, {});
    _cardListener(AdEvent::Closed, {});
}
