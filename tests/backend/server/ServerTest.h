#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "backend/service/Operator.h"
#include "backend/support/RawCalls.h"
#include "backend/support/ServerProcess.h"
#include "platform/network/NetworkConnection.h"
#include "platform/network/Transfers.h"

namespace backend {

using Keys = std::vector<std::string>;

/// Real server processes, and players who reach them as the game does.
class NetworkTest : public testing::Test {
protected:
    ~NetworkTest() override {
        _players.clear();
        AwaitNetworkThreads();
    }

    /// Not signed in.
    TestPlayer& Device(const std::string& url, const std::string& authorityFile = {}) {
        return _players.emplace_back(std::make_unique<NetworkConnection>(url, authorityFile),
                                     [] { QCoreApplication::processEvents(); });
    }

    TestPlayer& Player(const ServerProcess& server, const std::string& who) {
        TestPlayer& player = Device(server.url);
        player.SignIn(who);
        return player;
    }

private:
    int _argumentCount = 0;
    QCoreApplication _application{_argumentCount, nullptr};
    std::deque<TestPlayer> _players;
};

/// For what may differ between the databases.
class ServerTest : public NetworkTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    TestDatabase database{GetParam()};
};

/// 0 for a result.
inline int ErrorCodeOf(const std::string& answer) {
    const Json json = Json::parse(answer);
    return json.contains("result") ? 0 : json.at("error").at("code").get<int>();
}

/// One sign-in to an account, over a connection of its own, which sends calls as they stand.
struct RawPlayer {
    RawPlayer(const ServerProcess& server, const std::string& who)
        : socket(server.port), account(RawSignIn(socket, who)) {}

    std::string Call(std::string_view call, const Json& body) { return socket.Call(call, account.token, ToText(body)); }
    int ErrorOf(std::string_view call, const Json& body) { return ErrorCodeOf(Call(call, body)); }

    RawSocket socket;
    RawAccount account;
};

/// The body of a script's call, as the game sends it.
inline Json ScriptBody(const Json& arguments) { return {{"arguments", arguments}, {"record", true}}; }

}  // namespace backend
