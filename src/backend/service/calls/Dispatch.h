#pragma once

#include "backend/protocol/Connection.h"
#include "backend/service/GameRules.h"
#include "backend/service/PatchTexts.h"
#include "backend/service/RateLimits.h"
#include "backend/service/Settings.h"
#include "backend/service/storage/Store.h"

namespace backend {

inline constexpr size_t MaxBodyBytes = 256 * 1024;

/// Checks the request's token and carries it out. Returns the answer, or throws a Refusal.
/// `address` is where it came from.
std::string Dispatch(Store& store, const Settings& settings, const GameRules& rules, PatchTexts& patchTexts,
                     RateLimits& limits, const Request& request, const std::string& address);

/// Whether the call changes nothing but, now and then, its token's expiry.
bool OnlyReads(std::string_view call);

}  // namespace backend
