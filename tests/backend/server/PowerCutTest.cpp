/*
 * Puts a recorded server under load from eight players, then rebuilds its data folder as a power
 * cut at chosen sync points could leave it, and checks each result. Play runs on a thread per
 * player and logs its writing calls with their send and answer times in Player::calls. ChooseCuts
 * picks the cuts, and LeaveCuts hands each rebuilt folder to Survivors, which starts a server on
 * it and compares what that answers with the logs. The times decide which calls must have
 * survived, so calls and cuts have to share one clock.
 */
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include <sqlite3.h>

#include "backend/server/ServerTest.h"
#include "backend/service/records/Boards.h"
#include "backend/support/ShopMails.h"
#include "support/disk/DiskRecord.h"

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;

/// On the clock of the recorder's times.
int64_t Now() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

// Each player's calls stay within the burst that the server allows an account.
constexpr int Players = 8;
constexpr int Rounds = 8;
constexpr size_t ScriptsKept = 16;
// The static is built once even when several players' threads arrive together, which the language
// guarantees.
const Mail& Purchase() {
    static const Mail mail = ShopMailOf(0);
    return mail;
}

// The number leads the padding, so a check can rebuild the whole text from the count alone:
// SaveOf(3) is "3" and 3000 dots.
std::string SaveOf(int count) { return std::to_string(count) + std::string(3000, '.'); }
std::string CouponOf(int round) { return "cut" + std::to_string(round); }
std::string GiftOf(int round) { return "Gift " + std::to_string(round); }

struct Sent {
    std::string call;
    Json body;
    std::string answer;
    int64_t sentAt = 0;
    int64_t answeredAt = 0;
    int round = 0;

    // 0 marks a call without a good answer. It needs its own test, since 0 would otherwise lie
    // before any cut.
    bool AnsweredBefore(int64_t cut) const { return answeredAt != 0 && answeredAt < cut; }
};

/// A player who saves, buys by mail and claims it, redeems a coupon and posts a score, round after round, and notes
/// when each answer came.
struct Player {
    std::string who;
    std::string id;
    std::string token;
    std::vector<Sent> calls;

    // Logs the call before it goes out, so one that fails stays in the list. The send time is
    // taken before the call and the answer time after it, so a call counted as answered before a
    // cut truly was. The body is read from the log because the parameter has been moved from.
    std::string Send(RawSocket& socket, const std::string& call, Json body, int round) {
        Sent& sent = calls.emplace_back(Sent{call, std::move(body), {}, Now(), 0, round});
        sent.answer = socket.Call(call, call == Call::SignIn ? "" : token, ToText(sent.body));
        sent.answeredAt = Now();
        if (ErrorCodeOf(sent.answer) == 0) return sent.answer;
        sent.answeredAt = 0;
        throw std::runtime_error(call + " failed: " + sent.answer);
    }

    // The request id is what lets Survivors send the same body again and expect the first answer
    // instead of a second effect.
    static Json Script(Json arguments, const std::string& requestId) {
        Json body = ScriptBody(arguments);
        body["requestId"] = requestId;
        return body;
    }

    void Play(int port) {
        RawSocket socket(port);
        const Json signedIn = ResultOf(Send(socket, Call::SignIn, ParseJson(SignInBody(who)), 0));
        id = signedIn.at("accountId");
        token = signedIn.at("token");
        for (int round = 0; round < Rounds; ++round) {
            // Counts from 1, so that 0 is left to mean that no save was stored.
            const std::string count = std::to_string(round + 1);
            Send(socket, Call::UpdateUserData,
                 {{"values",
                   {{DataKey::Save, SaveOf(round + 1)}, {DataKey::SaveTime, count}, {DataKey::SaveCount, count}}}},
                 round);
            Send(socket, Call::AddInboxItem, Script(ArgumentsOf(Purchase()), "buy " + count), round);
            // A read leaves nothing to survive a cut, so it bypasses Send and the log. The claim
            // needs the mail's id, and as each round claims before the next one buys, the first
            // mail with that title is the right one.
            const int64_t mail = PurchaseIn(ResultOf(socket.Call(Call::GetUserData, token, R"({"keys":["Inbox"]})")));
            Send(socket, Call::RemoveInboxItem, Script({{"id", mail}}, "claim " + count), round);
            Send(socket, Call::Coupon, Script({{"code", CouponOf(round)}}, "coupon " + count), round);
            Send(socket, Call::UpdateStatistics, {{"statistics", {{{"name", Board::Stage}, {"value", round + 1}}}}},
                 round);
        }
    }

    static Json InboxOf(const Json& result) {
        const Json& values = result.at("values");
        return values.contains(DataKey::Inbox) ? ParseJson(values.at(DataKey::Inbox).get<std::string>())
                                               : Json::array();
    }

    static int64_t PurchaseIn(const Json& result) {
        for (const Json& mail : InboxOf(result)) {
            if (mail.at("N") == Purchase().title) return mail.at("E");
        }
        throw std::runtime_error("The purchase is not in the inbox.");
    }

    /// The last call of that kind answered before the cut.
    const Sent* LastAnswered(const std::string& call, int64_t cut) const {
        // Calls are logged in the order sent, so the last match is the latest. It stays null when
        // none was answered in time, and callers then skip their check.
        const Sent* last = nullptr;
        for (const Sent& sent : calls) {
            if (sent.call == call && sent.AnsweredBefore(cut)) last = &sent;
        }
        return last;
    }
};

/// Checks, on the database that a cut left, that every call answered before it is there, and nothing of any call only
/// in part.
class Survivors {
public:
    Survivors(std::vector<Player>& players, int64_t cut) : _players(players), _cut(cut) {}

    // The inner block ends the server before ExpectSound opens the same file, so the soundness
    // check sees what recovery and a regular stop left behind.
    void ExpectKept(const std::filesystem::path& database) {
        {
            ServerProcess server(database.string(), database.parent_path() / "patches", ManyPlayersPerAddress);
            for (const Player& player : _players) ExpectKept(server, player);
            EXPECT_EQ(server.process.Stop(SIGTERM), 0) << server.process.Output();
        }
        ExpectSound(database);
    }

private:
    void ExpectKept(const ServerProcess& server, const Player& player) {
        // Without an answered sign-in nothing was promised to this player. The id and token come
        // from the full run, so they may be newer than the cut.
        if (player.calls.empty() || !player.calls.front().AnsweredBefore(_cut)) return;
        SCOPED_TRACE(player.who);
        RawSocket socket(server.port);
        ASSERT_EQ(RawSignIn(socket, player.who).id, player.id) << "The account is lost.";
        // The token that the sign-in answered still works.
        const auto call = [&](const std::string& name, const Json& body) {
            return socket.Call(name, player.token, ToText(body));
        };

        // The save is the last one answered or one sent after it, and whole.
        const Json saved = ResultOf(call(Call::GetUserData, {{"keys", {DataKey::Save, DataKey::SaveCount}}}))["values"];
        const int count =
            saved.contains(DataKey::SaveCount) ? std::stoi(saved[DataKey::SaveCount].get<std::string>()) : 0;
        // A save under way at the cut may or may not be stored, hence "at least". If the last
        // answered save was of round 2, the count must be 3 or more, and the text must then match
        // that count exactly.
        if (const Sent* last = player.LastAnswered(Call::UpdateUserData, _cut)) EXPECT_GE(count, last->round + 1);
        if (count > 0) EXPECT_EQ(saved.value(DataKey::Save, ""), SaveOf(count));

        // Every script answered before the cut gives the same answer again, and one under way either that or its own.
        std::vector<const Sent*> scripts;
        for (const Sent& sent : player.calls) {
            if (sent.call.starts_with(Call::ScriptPrefix) && sent.sentAt < _cut) scripts.push_back(&sent);
        }
        // A player waits for each answer before the next call, so only the last script can be
        // unanswered at the cut.
        const bool underWay = !scripts.empty() && !scripts.back()->AnsweredBefore(_cut);
        // Takes the latest 15 answered scripts, and the one under way besides. Of 20 scripts with
        // the last under way, first is 20 - 15 - 1 = 4, so 4 to 19 are repeated. The comparison
        // before the subtraction keeps the unsigned result from wrapping when there are fewer.
        const size_t first =
            scripts.size() > ScriptsKept - 1 + underWay ? scripts.size() - (ScriptsKept - 1) - underWay : 0;
        // Goes in the order sent, so the script under way, which may run now for the first time,
        // comes after the answered ones are compared.
        for (size_t index = first; index < scripts.size(); ++index) {
            const Sent& sent = *scripts[index];
            const std::string again = call(sent.call, sent.body);
            if (sent.AnsweredBefore(_cut)) {
                EXPECT_EQ(again, sent.answer) << sent.call << " " << sent.body.dump();
            } else {
                EXPECT_EQ(ErrorCodeOf(again), 0) << sent.call << " " << sent.body.dump() << ": " << again;
            }
        }

        // A claimed mail is gone, and each coupon paid is paid once.
        const Json inbox = Player::InboxOf(ResultOf(call(Call::GetUserData, {{"keys", {DataKey::Inbox}}})));
        // The inbox was read after the repeats, so a script that was under way has taken effect by
        // now and all of them can be checked, also those too old to be repeated. Play claims no
        // gifts, so each must still be there, and a second one would mean a double payment.
        for (const Sent* sent : scripts) {
            if (sent->call == Call::RemoveInboxItem) {
                const int64_t claimed = sent->body["arguments"]["id"];
                EXPECT_EQ(std::ranges::count_if(inbox, [&](const Json& mail) { return mail["E"] == claimed; }), 0);
            }
            if (sent->call == Call::Coupon) {
                const std::string gift = GiftOf(sent->round);
                EXPECT_EQ(std::ranges::count_if(inbox, [&](const Json& mail) { return mail["N"] == gift; }), 1) << gift;
            }
        }
        if (!scripts.empty() && scripts.back()->call == Call::Coupon) {
            // A new request id makes this a fresh redemption instead of a repeat, so the answer
            // shows whether the use of the code itself was kept.
            const Json again = Player::Script(scripts.back()->body["arguments"], "coupon again");
            EXPECT_EQ(ResultOf(call(Call::Coupon, again))["result"], static_cast<int>(CouponResult::Used));
        }

        // The best score answered is on the board.
        const Json around = ResultOf(call(Call::GetLeaderboardAroundPlayer, {{"board", Board::Stage}, {"count", 1}}));
        if (const Sent* last = player.LastAnswered(Call::UpdateStatistics, _cut)) {
            const auto own = std::ranges::find(around["entries"], Json(player.id),
                                               [](const Json& entry) { return entry["accountId"]; });
            ASSERT_NE(own, around["entries"].end()) << around.dump();
            EXPECT_GE((*own)["value"].get<int>(), last->round + 1);
        }
    }

    /// SQLite finds no damage, and the totals of each board count its scores.
    static void ExpectSound(const std::filesystem::path& path) {
        sqlite3* opened = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &opened), SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
        // Turns each row into one text with a space after every column, which is why a clean
        // integrity check reads "ok " below. The multiset ignores the order of rows but still
        // counts duplicates.
        const auto rows = [&](const std::string& sql) {
            std::multiset<std::string> found;
            sqlite3_exec(
                opened, sql.c_str(),
                [](void* into, int columns, char** values, char**) {
                    std::string row;
                    for (int column = 0; column < columns; ++column) {
                        // SQLite passes a null pointer for an SQL NULL, from which a std::string
                        // must not be built.
                        row += std::string(values[column] ? values[column] : "NULL") + " ";
                    }
                    static_cast<std::multiset<std::string>*>(into)->insert(row);
                    return 0;
                },
                &found, nullptr);
            return found;
        };
        EXPECT_EQ(rows("PRAGMA integrity_check"), std::multiset<std::string>{"ok "});
        EXPECT_EQ(rows("PRAGMA foreign_key_check"), std::multiset<std::string>{});
        for (const int shift : Boards::CountShifts) {
            const std::string level = std::to_string(shift);
            // A bucket is the standing without its lowest bits: at shift 4 a standing of 37
            // belongs to bucket 37 >> 4 = 2. Both queries have to give the same rows, so a
            // leftover bucket with a total of 0 counts as a difference too.
            EXPECT_EQ(rows("SELECT board, bucket, SUM(players) FROM score_counts WHERE shift = " + level +
                           " GROUP BY board, bucket"),
                      rows("SELECT board, standing >> " + level +
                           ", COUNT(*) FROM scores GROUP BY board, standing >> " + level))
                << "The totals of level " << level << " disagree with the scores.";
        }
    }

    std::vector<Player>& _players;
    int64_t _cut;
};

/// The cuts to check: `count` of them, spread over the sync points, each with a variant in turn.
std::vector<disk::Cut> ChooseCuts(size_t syncPoints, size_t count, uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<disk::Cut> cuts;
    for (size_t index = 0; index < count; ++index) {
        const bool all = count >= syncPoints;
        // With fewer cuts than points, each cut falls at random within its own slice, so no point
        // is taken twice. For 100 points and 24 cuts, index 5 starts at 500 / 24 = 20 and adds 0
        // to 3, and index 6 starts at 25. The slice is at least 1 wide here, and syncPoints must
        // not be 0 in the other case.
        const size_t point = all ? index % syncPoints : index * syncPoints / count + random() % (syncPoints / count);
        const size_t variant = (all ? index / syncPoints + index : index) % std::size(disk::Variants);
        cuts.push_back({point, 0, disk::Variants[variant], random()});
    }
    return cuts;
}

size_t CutsToCheck() {
    // A longer run takes the count from the environment.
    const char* count = std::getenv("TIRELESS_POWER_CUTS");
    return count ? std::stoul(count) : 24;
}

TEST(PowerCut, LeavesEveryAnsweredCallWholeOnTheDisk) {
    const TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data", database = data / "tireless.db";
    std::filesystem::create_directories(data);
    {
        Operator admin(database.string());
        for (int round = 0; round < Rounds; ++round) admin.SetCoupon(CouponOf(round), {GiftOf(round), 1, 0, 5, 7});
    }
    const disk::Disk start(data);

    std::vector<Player> players;
    for (int index = 0; index < Players; ++index) players.push_back({"player " + std::to_string(index)});
    {
        ServerProcess server(database.string(), folder.Path() / "patches", ManyPlayersPerAddress,
                             disk::RecordingEnvironment(data, folder.Path() / "record"));
        std::vector<std::string> failures(Players);
        std::vector<std::jthread> threads;
        for (int index = 0; index < Players; ++index) {
            threads.emplace_back([&, index, port = server.port] {
                // An exception that left the thread would end the whole test program. Each thread
                // writes only its own slot, so no lock is needed.
                try {
                    players[index].Play(port);
                } catch (const std::exception& failure) {
                    failures[index] = failure.what();
                }
            });
        }
        // Destroying the jthreads joins them. Only then may the failures and the players' logs be
        // read.
        threads.clear();
        for (const std::string& failure : failures) EXPECT_EQ(failure, "");
        // The record goes on through the server's stop, when SQLite copies the log into the database.
        EXPECT_EQ(server.process.Stop(SIGTERM), 0) << server.process.Output();
    }

    const std::vector<disk::Event> record = disk::ReadRecord(folder.Path() / "record");
    const size_t syncPoints = disk::SyncPoints(record);
    // This also keeps ChooseCuts from dividing by zero.
    ASSERT_GT(syncPoints, size_t{1}) << "The server's syncs were not recorded.";
    // The fixed seed gives the same cuts again for the same number of sync points and cuts.
    const std::vector<disk::Cut> cuts = ChooseCuts(syncPoints, CutsToCheck(), 32);
    size_t checked = 0;
    disk::LeaveCuts(record, start, cuts, folder.Path() / "cut", [&](const disk::Cut& cut, const auto& state) {
        SCOPED_TRACE(testing::Message() << "sync point " << cut.syncPoint << " of " << syncPoints << ", "
                                        << disk::NameOf(cut.variant) << " since");
        Survivors(players, cut.time).ExpectKept(state / database.filename());
        ++checked;
    });
    // Without this the test would pass even if no cut had been checked.
    EXPECT_EQ(checked, cuts.size());
    std::cout << "Checked " << checked << " power cuts among " << syncPoints << " sync points of " << record.size()
              << " recorded calls.\n";
}

}  // namespace
}  // namespace backend
