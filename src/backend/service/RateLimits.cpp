#include "backend/service/RateLimits.h"

#include <algorithm>

#include "backend/service/storage/Store.h"

namespace backend {
namespace {

// A start of the game makes about 15 calls at once, and a running game less than one a second.
constexpr double CallBurst = 60;
constexpr double CallsPerSecond = 5;
constexpr double ChatBurst = 8;
constexpr double ChatLinesPerSecond = 1;
constexpr double SignInsPerSecond = 1.0 / 60;
/// A player makes an account on a new device, and keeps it.
constexpr double AccountsPerSecond = 1.0 / (24 * 60 * 60);

constexpr int64_t PurgeInterval = Milliseconds(std::chrono::minutes(1));

}  // namespace

double RateLimit::Refilled(const Bucket& bucket, int64_t now) const {
    const std::chrono::duration<double> passed = std::chrono::milliseconds(std::max<int64_t>(0, now - bucket.time));
    return std::min(_burst, bucket.left + passed.count() * _perSecond);
}

void RateLimit::Charge(const std::string& key, int64_t now) {
    if (_burst == 0) return;
    const std::lock_guard lock(_mutex);
    if (std::abs(now - _lastPurge) > PurgeInterval) {
        std::erase_if(_buckets, [&](const auto& entry) { return Refilled(entry.second, now) == _burst; });
        _lastPurge = now;
    }
    Bucket& bucket = _buckets.try_emplace(key, Bucket{_burst, now}).first->second;
    bucket = {Refilled(bucket, now), now};
    if (bucket.left < 1) throw Refusal(ErrorCode::LimitExceeded, "Too many requests.");
    --bucket.left;
}

RateLimits::RateLimits(int playersPerAddress)
    : accountCalls(playersPerAddress ? CallBurst : 0, CallsPerSecond),
      accountChatLines(playersPerAddress ? ChatBurst : 0, ChatLinesPerSecond),
      addressCalls(CallBurst * playersPerAddress, CallsPerSecond * playersPerAddress),
      addressSignIns(playersPerAddress, SignInsPerSecond * playersPerAddress),
      addressAccounts(playersPerAddress, AccountsPerSecond * playersPerAddress) {}

}  // namespace backend
