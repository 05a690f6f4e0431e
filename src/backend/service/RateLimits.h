#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

/// A token bucket for each key; any thread may use it. A burst of 0 admits everything.
class RateLimit {
public:
    RateLimit(double burst, double perSecond) : _burst(burst), _perSecond(perSecond) {}

    /// Refuses with LimitExceeded when the key has used up its share. `now` is in milliseconds.
    void Charge(const std::string& key, int64_t now);

private:
    struct Bucket {
        double left;
        int64_t time;
    };

    double Refilled(const Bucket& bucket, int64_t now) const;

    const double _burst;
    const double _perSecond;
    std::mutex _mutex;
    std::unordered_map<std::string, Bucket> _buckets;
    int64_t _lastPurge = 0;
};

/// The limits of one instance of the service.
struct RateLimits {
    /// 0 turns them all off.
    explicit RateLimits(int playersPerAddress);

    RateLimit accountCalls;
    RateLimit accountChatLines;
    RateLimit addressCalls;
    RateLimit addressSignIns;
    RateLimit addressAccounts;
};

}  // namespace backend
