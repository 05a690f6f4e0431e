#pragma once

#include <any>
#include <utility>
#include <vector>

#include "frame/bus/MessageManager.h"

/// A component's place on the bus: its handlers, one for each identifier, and its sends.
class BusClient {
public:
    BusClient() = default;
    BusClient(const BusClient&) = delete;
    BusClient& operator=(const BusClient&) = delete;
    virtual ~BusClient() { RemoveMessageListener(); }

    /// `handler` takes the payload, or nothing. A second handler for the same identifier is ignored.
    template <MessageID ID, class Handler>
    void AddListener(Handler handler) {
        Register(ID, MessageManager::MakeDelegate<ID>(std::move(handler)));
    }
    template <MessageID ID, class Self, class Result, class... Payload>
    void AddListener(Result (Self::*handler)(Payload...)) {
        AddListener<ID>([self = static_cast<Self*>(this), handler](Payload... data) { (self->*handler)(data...); });
    }
    void RemoveMessageListener();

    template <MessageID ID>
    void SendMessage(DataOf<ID> data) const {
        MessageManager::Instance().Send<ID>(this, std::move(data));
    }
    template <MessageID ID>
        requires WithoutPayload<ID>
    void SendMessage() const {
        SendMessage<ID>({});
    }
    /// On game time; without a delay, on the next frame.
    template <MessageID ID>
    void SendMessageDelay(DataOf<ID> data = {}, float seconds = 0) const {
        MessageManager::Instance().SendDelay<ID>(this, std::move(data), seconds);
    }
    template <MessageID ID>
    void SendMessageDelayRealtime(DataOf<ID> data, float seconds) const {
        MessageManager::Instance().SendDelay<ID>(this, std::move(data), seconds, TimeBase::Real);
    }
    /// Sends a query and gives the last answer, or none when nobody answered.
    template <MessageID ID>
    static auto Ask() {
        return MessageManager::Ask<ID>();
    }

    /// Hands a message to OnMessage, without the bus.
    void DirectMessage(MessageID id, const void* sender, const std::any& data) { OnMessage(id, sender, data); }

protected:
    virtual void AwakeImpl() {}
    virtual void OnDestroyImpl() {}
    virtual void AddMessageListener() {}
    virtual void OnMessage(MessageID, const void* /*sender*/, const std::any& /*data*/) {}

    /// The component's waking and its destruction.
    void JoinBus();
    void LeaveBus();

private:
    void Register(MessageID id, MessageManager::MessageDelegate handler);

    std::vector<std::pair<MessageID, MessageManager::MessageDelegate>> _eventDic;
};
