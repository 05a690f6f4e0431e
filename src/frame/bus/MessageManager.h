#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Task.h"
#include "engine/Time.h"
#include "frame/bus/MessageID.h"

/// What is passed to a send: the identifier's payload, or an empty value where it has none.
template <MessageID ID>
using DataOf = std::conditional_t<std::is_void_v<PayloadOf<ID>>, std::monostate, PayloadOf<ID>>;

template <MessageID ID>
concept WithoutPayload = std::is_void_v<PayloadOf<ID>>;

/// The bus: one chain of handlers for each identifier, called at once and in the order of registration.
class MessageManager {
public:
    /// Shared, so that the one who added it can remove exactly it.
    using MessageDelegate = std::shared_ptr<const std::function<void(const void* data)>>;

    static MessageManager& Instance();

    /// `handler` takes the payload, or nothing.
    template <MessageID ID, class Handler>
    static MessageDelegate MakeDelegate(Handler handler) {
        return Share([handler = std::move(handler)](const void* data) mutable {
            if constexpr (std::is_invocable_v<Handler&>) {
                handler();
            } else {
                handler(*static_cast<const DataOf<ID>*>(data));
            }
        });
    }

    void AddListener(MessageID id, MessageDelegate handler);
    void RemoveListener(MessageID id, const MessageDelegate& handler);
    void Clear();
    /// How many handlers the identifier has now.
    size_t ListenerCount(MessageID id) const;

    // A null sender sends nothing. Payloads are taken by value: a handler may change what the sender read them from.
    template <MessageID ID>
    void Send(const void* sender, DataOf<ID> data) {
        SendImmediate(ID, sender, &data);
    }
    /// Delayed sends outlive their sender.
    template <MessageID ID>
    void SendDelay(const void* sender, DataOf<ID> data, float seconds, TimeBase base = TimeBase::Game) {
        SendLater(ID, sender, std::make_shared<DataOf<ID>>(std::move(data)), seconds, base);
    }
    /// On the next frame, also while the game is paused.
    template <MessageID ID>
    void SendDelay(const void* sender, DataOf<ID> data) {
        SendDelay<ID>(sender, std::move(data), 0, TimeBase::Real);
    }

    // The manager is the sender of these.
    template <MessageID ID>
    static void SendMessage(DataOf<ID> data) {
        MessageManager& bus = Instance();
        bus.SendImmediate(ID, &bus, &data);
    }
    template <MessageID ID>
        requires WithoutPayload<ID>
    static void SendMessage() {
        SendMessage<ID>({});
    }
    template <MessageID ID>
    static void SendMessageDelay(DataOf<ID> data = {}, float seconds = 0) {
        Instance().SendDelay<ID>(&Instance(), std::move(data), seconds);
    }
    template <MessageID ID>
    static void SendMessageDelayRealtime(DataOf<ID> data, float seconds) {
        Instance().SendDelay<ID>(&Instance(), std::move(data), seconds, TimeBase::Real);
    }

    /// Sends a query and gives the last answer, or none when nobody answered.
    template <MessageID ID>
    static auto Ask() {
        decltype(AnswerSlot(std::declval<DataOf<ID>>())) answer;
        SendMessage<ID>([&answer](const auto& value) { answer = value; });
        return answer;
    }

private:
    using Chain = std::shared_ptr<const std::vector<MessageDelegate>>;

    template <class T>
    static std::optional<T> AnswerSlot(const std::function<void(const T&)>&);
    static MessageDelegate Share(std::function<void(const void*)> handler);

    void SendImmediate(MessageID id, const void* sender, const void* data);
    void SendLater(MessageID id, const void* sender, std::shared_ptr<const void> data, float seconds, TimeBase base);
    Task<> WaitAndSend(MessageID id, const void* sender, std::shared_ptr<const void> data, int ms, TimeBase base);

    /// By identifier. A change makes a new chain, so a running dispatch keeps the one it began with.
    std::vector<Chain> _eventDic;
    TaskScope _pending;
};
