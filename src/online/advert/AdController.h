#pragma once

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "frame/bus/MessageListener.h"
#include "online/UserRecord.h"
#include "online/advert/AdClient.h"

/// Shows a rewarded advert on request, one at a time, and runs the request's reward once it has been earned.
class AdController : public MessageListener {
public:
    // The advert slots.
    static constexpr const char* Buff = "buff";
    static constexpr const char* Dia = "dia";
    static constexpr const char* Gacha = "gacha";

    explicit AdController(AdClient& client) : _client(client) {}

private:
    /// All that is shared with the advert client's threads.
    struct EventQueue {
        std::mutex mutex;
        std::vector<std::pair<AdEvent, std::string>> events;
    };

    void AddMessageListener() override;
    void Start() override;
    void Update() override;

    void CreateSlot(const char* name, const std::string& unitId);
    void Preload();
    void OnRequest(const Msg_AD& request);
    void ShowRewardedAd(const std::string& name);
    void OnAdEvent(AdEvent event, const std::string& message);

    AdClient& _client;
    std::shared_ptr<EventQueue> _queue = std::make_shared<EventQueue>();
    std::map<std::string, std::shared_ptr<RewardedAd>> _rewardedAds;
    /// The reward of the request being served.
    std::function<void()> _callBack;
    UserRecord _userData;
};
