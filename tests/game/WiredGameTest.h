#pragma once

#include "backend/protocol/Names.h"
#include "backend/service/EmbeddedBackend.h"
#include "backend/support/FaultyConnection.h"
#include "game/GameTest.h"

/// A test of the whole game that counts its calls to the backend, and makes chosen ones fail or come late.
class WiredGameTest : public GameTest {
protected:
    WiredGameTest() {
        connect = [this] {
            auto connection = std::make_unique<backend::FaultyConnection>(Backend().Connect());
            wire = connection.get();
            return connection;
        };
    }

    /// Null until the game has started.
    backend::FaultyConnection* wire = nullptr;
};
