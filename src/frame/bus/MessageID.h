#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/DateTime.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GrowthMessages.h"
#include "frame/messages/InterfaceMessages.h"
#include "frame/messages/OnlineMessages.h"

/// The vocabulary of the bus; see MessageList.inc. The values are never stored or sent.
enum class MessageID : int32_t {
#define MESSAGE(id, payload) id,
#include "frame/bus/MessageList.inc"
#undef MESSAGE
};

/// How many identifiers the list declares.
inline constexpr int MessageIDCount = 0
#define MESSAGE(id, payload) +1
#include "frame/bus/MessageList.inc"
#undef MESSAGE
    ;

/// The payload of a query.
template <class T>
using Answer = std::function<void(const T&)>;

template <MessageID>
struct MessageTraits;

#define MESSAGE(id, payload)              \
    template <>                           \
    struct MessageTraits<MessageID::id> { \
        using Payload = payload;          \
    };
#include "frame/bus/MessageList.inc"
#undef MESSAGE

/// The type that a message carries; void for none.
template <MessageID Id>
using PayloadOf = typename MessageTraits<Id>::Payload;
