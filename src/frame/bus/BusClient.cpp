/*
 * Records each handler a component registers, so that leaving the bus or being destroyed removes
 * exactly those.
 */
#include "frame/bus/BusClient.h"

#include <algorithm>

void BusClient::RemoveMessageListener() {
    // The list is emptied first, so the destructor's call after LeaveBus finds nothing left to
    // remove.
    for (const auto& [id, handler] : std::exchange(_eventDic, {}))
        MessageManager::Instance().RemoveListener(id, handler);
}

void BusClient::JoinBus() {
    AwakeImpl();
    AddMessageListener();
}

void BusClient::LeaveBus() {
    RemoveMessageListener();
    OnDestroyImpl();
}

void BusClient::Register(MessageID id, MessageManager::MessageDelegate handler) {
    if (std::ranges::any_of(_eventDic, [id](const auto& entry) { return entry.first == id; })) return;
    _eventDic.emplace_back(id, handler);
    MessageManager::Instance().AddListener(id, std::move(handler));
}
