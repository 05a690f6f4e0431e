/*
 * Keeps a chain of handlers for each identifier, indexed by its number, and calls them with an
 * untyped pointer to the payload. Immediate sends run the chain inside the call; delayed ones
 * become tasks in _pending that wait and then take the same path.
 */
#include "frame/bus/MessageManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Numbers.h"
#include "engine/Wait.h"

MessageManager& MessageManager::Instance() { return Engine::Service<MessageManager>(); }

void MessageManager::AddListener(MessageID id, MessageDelegate handler) {
    const auto index = static_cast<size_t>(id);
    if (index >= _eventDic.size()) _eventDic.resize(index + 1);
    // The chain is copied, extended and swapped in, never changed in place, because a dispatch may
    // be walking the old one.
    auto handlers = _eventDic[index] ? *_eventDic[index] : std::vector<MessageDelegate>();
    handlers.push_back(std::move(handler));
    _eventDic[index] = std::make_shared<const std::vector<MessageDelegate>>(std::move(handlers));
}

void MessageManager::RemoveListener(MessageID id, const MessageDelegate& handler) {
    const auto index = static_cast<size_t>(id);
    if (index >= _eventDic.size() || !_eventDic[index]) return;
    auto handlers = *_eventDic[index];
    // Handlers are compared by pointer, and the latest registration goes first: removing a from a,
    // b, a leaves a, b.
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last == handlers.rend()) return;
    // The base of a reverse iterator points one past its element, so it is advanced by one before
    // converting.
    handlers.erase(std::next(last).base());
    _eventDic[index] = std::make_shared<const std::vector<MessageDelegate>>(std::move(handlers));
}

void MessageManager::Clear() { _eventDic.clear(); }

size_t MessageManager::ListenerCount(MessageID id) const {
    const auto index = static_cast<size_t>(id);
    return index < _eventDic.size() && _eventDic[index] ? _eventDic[index]->size() : 0;
}

MessageManager::MessageDelegate MessageManager::Share(std::function<void(const void*)> handler) {
    return std::make_shared<const std::function<void(const void*)>>(std::move(handler));
}

void MessageManager::SendImmediate(MessageID id, const void* sender, const void* data) {
    const auto index = static_cast<size_t>(id);
    if (!sender || index >= _eventDic.size()) return;
    // This copy keeps the chain alive while handlers add or remove others. One added during the
    // dispatch is first called by the next send; one removed during it is still called if its turn
    // has not come.
    const Chain chain = _eventDic[index];
    if (!chain) return;
    for (const MessageDelegate& handler : *chain) (*handler)(data);
}

void MessageManager::SendLater(MessageID id, const void* sender, std::shared_ptr<const void> data, float seconds,
                               TimeBase base) {
    // An infinite delay fails as a negative one does.
    const int ms = std::isfinite(seconds) ? TruncToInt(seconds * 1000) : -1;
    // Fractions of a millisecond are cut off: 0.0015 s waits 1 ms.
    _pending.Run(WaitAndSend(id, sender, std::move(data), ms, base));
}

Task<> MessageManager::WaitAndSend(MessageID id, const void* sender, std::shared_ptr<const void> data, int ms,
                                   TimeBase base) {
    // A negative delay throws here, inside the task, so the message is not sent.
    co_await (base == TimeBase::Game ? Delay(ms) : DelayRealtime(ms));
    // The task's own share of `data` keeps the payload alive until the last handler returns.
    SendImmediate(id, sender, data.get());
}
