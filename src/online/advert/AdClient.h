#pragma once

#include <functional>
#include <memory>
#include <string>

enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };

/// The advert of one advertising unit. It is shown once for each load.
class RewardedAd {
public:
    /// May be called on any thread. Only FailedToLoad has a message.
    using Listener = std::function<void(AdEvent event, const std::string& message)>;

    virtual ~RewardedAd() = default;
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
};

/// A source of rewarded adverts.
class AdClient {
public:
    virtual ~AdClient() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId, RewardedAd::Listener listener) = 0;
};
