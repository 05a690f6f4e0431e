#pragma once

#include "frame/bus/MessageListener.h"
#include "online/advert/AdClient.h"

/// The advert on show. Its popup gets it as a std::shared_ptr<const AdvertCard>, and only draws it.
struct AdvertCard {
    static constexpr float Seconds = 5;

    std::string UnitId;
    /// In real time.
    float SecondsLeft = Seconds;

    bool IsWatched() const { return SecondsLeft <= 0; }
};

/// The game's own adverts: a card in a popup. Closing it earns the reward if its time has run out.
class CardAdClient : public MessageListener, public AdClient {
public:
    void Initialize(const std::string& appId) override { _appId = appId; }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId, RewardedAd::Listener listener) override;

private:
    class Ad;

    void AddMessageListener() override;
    void Update() override;
    void Open(const std::string& unitId, const RewardedAd::Listener& listener);
    void OnPopupClosed(const std::string& name);

    std::string _appId;
    /// Null unless a card is on show.
    std::shared_ptr<AdvertCard> _card;
    RewardedAd::Listener _cardListener;
};
