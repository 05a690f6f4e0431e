#pragma once

#include "backend/protocol/Client.h"
#include "frame/bus/MessageListener.h"
#include "online/UserRecord.h"

/// Grants shop products, one at a time, as mail in the player's inbox. No payment is taken.
class GameIAPController : public MessageListener {
public:
    explicit GameIAPController(backend::Client& client) : _client(client) {}

private:
    void AddMessageListener() override;
    void Buy(const Table::Shop* row);
    void FreePurchase();
    void OnGranted();
    void ErrorPlayFab(const backend::Error& error);

    backend::Client& _client;
    UserRecord _userData;
    /// The product being granted; null when idle.
    const Table::Shop* _purchaseItem = nullptr;
};
