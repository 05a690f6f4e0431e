#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/bus/MessageManager.h"

/// Notes the name of every message sent. Make it before the components, or their answers are noted before the requests.
class BusRecorder {
public:
    using Names = std::vector<std::string>;

    BusRecorder() {
        static constexpr const char* AllNames[] = {
#define MESSAGE(id, payload) #id,
#include "frame/bus/MessageList.inc"
#undef MESSAGE
        };
        for (int id = 0; id < MessageIDCount; ++id) {
            auto note =
                MessageManager::MakeDelegate<MessageID::None>([sent = _sent, id] { sent->push_back(AllNames[id]); });
            MessageManager::Instance().AddListener(static_cast<MessageID>(id), std::move(note));
        }
    }

    /// The messages since the last call, in order.
    Names Take() { return std::exchange(*_sent, {}); }

private:
    std::shared_ptr<Names> _sent = std::make_shared<Names>();
};
