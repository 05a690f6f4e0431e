#pragma once

#include <gtest/gtest.h>

#include "backend/protocol/Wire.h"
#include "backend/service/EmbeddedBackend.h"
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

/// Takes a database back to where a stripe of the boards' totals was a multiple of 64 added to the shift.
inline void UndoStripeColumn(Database& old) {
    for (const char* statement : {"CREATE TABLE old_counts (board TEXT NOT NULL, shift BIGINT NOT NULL, bucket BIGINT "
                                  "NOT NULL, players BIGINT NOT NULL, PRIMARY KEY (board, shift, bucket))",
                                  "INSERT INTO old_counts SELECT board, shift + 64 * stripe, bucket, players FROM "
                                  "score_counts",
                                  "DROP TABLE score_counts", "ALTER TABLE old_counts RENAME TO score_counts",
                                  "DELETE FROM migrations WHERE version = 6"}) {
        old.Execute(statement);
    }
}

}  // namespace backend
