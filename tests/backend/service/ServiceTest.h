#pragma once

#include <gtest/gtest.h>

#include "backend/protocol/Wire.h"
#include "backend/service/EmbeddedBackend.h"
#include "backend/support/OlderSchema.h"
#include "backend/support/TestDatabase.h"
#include "backend/support/TestPlayer.h"

namespace backend {

using Keys = std::vector<std::string>;

/// The service on each kind of database, with a clock that the test moves.
class ServiceTest : public testing::TestWithParam<DatabaseKind> {
protected:
    static constexpr double Day = 24 * 60 * 60;

    /// A new device, signed in to that person's account.
    TestPlayer& Device(const std::string& who) {
        TestPlayer& player = _players.emplace_back(backend.Connect());
        player.SignIn(who);
        return player;
    }

    /// Sends a request as it stands and returns the answer.
    Json Raw(const std::string& call, const std::string& token, const std::string& body) {
        const auto connection = backend.Connect();
        Json answer;
        connection->Send({call, token, body}, [&](const std::string& text) { answer = Json::parse(text); });
        connection->Poll();
        return answer;
    }

    std::string TokenOf(const std::string& who) {
        const Json body{{"provider", "GameAccount"}, {"secret", TestPlayer::CredentialOf(who).secret}};
        return Raw(Call::SignIn, "", body.dump()).at("result").at("token");
    }

    DateTime now = DateTime::FromCalendar({2030, 5, 1, 12});
    TestDatabase database{GetParam()};
    EmbeddedBackend backend{
        {.folder = database.Folder(), .stepped = true, .now = [this] { return now; }, .database = database.Location()}};
    Operator& admin = backend.GetOperator();

private:
    std::deque<TestPlayer> _players;
};

}  // namespace backend
