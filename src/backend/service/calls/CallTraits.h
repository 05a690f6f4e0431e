#pragma once

#include <array>
#include <string_view>

#include "backend/protocol/Names.h"

namespace backend {

/// The columns of backend/protocol/CallList.inc, which tells what each means.
enum class CallKind { Open, Account, Script };
enum class CallAccess { Reads, Writes };
enum class CallExit { Stops, Goes, GoesUnlessSessionStamp, GoesUnlessBoard };

struct CallTraits {
    std::string_view name;
    CallKind kind;
    CallAccess access;
    CallExit exit;
};

inline constexpr std::array AllCalls = {
#define TIRELESS_CALL(name, kind, access, exit) \
    CallTraits{Call::name, CallKind::kind, CallAccess::access, CallExit::exit},
#include "backend/protocol/CallList.inc"
#undef TIRELESS_CALL
};

/// The traits of a call by its name on the wire, or null for a call that does not exist.
constexpr const CallTraits* TraitsOf(std::string_view call) {
    for (const CallTraits& traits : AllCalls) {
        if (traits.name == call) return &traits;
    }
    return nullptr;
}

}  // namespace backend
