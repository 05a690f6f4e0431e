// Usage: tools/bench server [postgresql]
// Measures a real tireless-server on loopback, on SQLite unless told otherwise, beside a board of a million scores.

#include <sys/epoll.h>
#include <sys/resource.h>

#include <atomic>
#include <future>
#include <span>

#include "backend/service/records/Boards.h"
#include "backend/support/RawCalls.h"
#include "backend/support/ServerProcess.h"
#include "bench/Figure.h"
#include "engine/Random.h"
#include "tables/Stage.h"

namespace backend {
namespace {

constexpr int Players = 10'000;
constexpr int Scores = 1'000'000;
constexpr int BusyConnections = 32;
constexpr size_t SaveBytes = 8 * 1024;
constexpr double Tail = 0.99;

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

struct Load {
    double perSecond;
    double tailMilliseconds;
};

/// Numbers and quotes like a real save's, which neither escape nor compress better.
std::string MadeUpSave(size_t bytes) {
    SeededRandom random(1);
    std::string save;
    while (save.size() < bytes)
        save += fmt::format(R"({{"I":{},"A":"{}"}},)", random.NextInt(0, 99), random.NextInt(0, 1 << 30));
    return save.substr(0, bytes);
}

/// The workloads of a game's busiest calls, each over many connections for throughput and over two for latency.
class Bench {
public:
    explicit Bench(DatabaseKind kind) : _database(kind) {}

    /// Half of the scores are tied at the first stage, which is the hardest case for a position.
    void FillBoard() {
        Database database(_database.Location());
        database.Transaction([&] {
            database.Execute(
                "WITH RECURSIVE numbers (n) AS (SELECT CAST(1 AS BIGINT) UNION ALL SELECT n + 1 FROM numbers WHERE n < "
                ":1) "
                "INSERT INTO accounts (id, name, tags, created_at, last_login_at) "
                "SELECT 'z' || (n + 100000000), 'Hero' || (n + 100000000), '', n, 0 FROM numbers",
                Scores);
            database.Execute(
                "INSERT INTO scores SELECT id, :1, ((2147483646 - created_at % 2 * (created_at * 7919 % :2)) << 32) "
                "+ created_at FROM accounts WHERE id > 'z'",
                Board::Stage, int64_t{Table::Stage::CountEntities()});
            for (const int shift : Boards::CountShifts) {
                database.Execute(
                    "INSERT INTO score_counts SELECT board, CAST(:1 AS BIGINT), standing >> CAST(:1 AS INTEGER), 0, "
                    "COUNT(*) "
                    "FROM scores GROUP BY 1, 3",
                    shift);
            }
            database.Execute("INSERT INTO counters VALUES ('board Stage', :1)", Scores);
        });
        if (database.IsPostgres()) database.Execute("VACUUM ANALYZE");
    }

    /// A new account each time; the first ones are the players of the other workloads.
    void SignIns() {
        Measure("signin", Players, [&](RawSocket& socket, int index) {
            const RawAccount account = RawSignIn(socket, std::to_string(_signIns++));
            if (index < Players) _accounts[index] = account;
        });
    }

    void Saves() {
        Measure("save", 2 * Players,
                [&](RawSocket& socket, int index) { Ask(socket, index, Call::UpdateUserData, SaveBody(index)); });
    }

    /// Every player has a score first, and then sends scores of which some beat it.
    void ScoreWrites() {
        Drive(BusyConnections, Players,
              [&](RawSocket& socket, int index) { Ask(socket, index, Call::UpdateStatistics, ScoreBody(index)); });
        Measure("score", 3 * Players, [&](RawSocket& socket, int index) {
            Ask(socket, index, Call::UpdateStatistics, ScoreBody(Players + _scoresSent++));
        });
    }

    void Ranks() {
        const auto reads = [&](const char* call, int count) {
            return [&, call, body = ToText({{"board", Board::Stage}, {"count", count}})](RawSocket& socket, int index) {
                Ask(socket, index, call, body);
            };
        };
        Measure("top100", Players / 2, reads(Call::GetLeaderboard, 100));
        Measure("own_rank", 2 * Players, reads(Call::GetLeaderboardAroundPlayer, 1));
    }
    /// A minute of a player who clears one stage in it: six session checks, the maintenance poll, two saves with
    /// their profiles, and a new score.
    void Capacity() {
        constexpr int Minutes = 4000, SessionChecks = 6, SavesAMinute = 2, SecondsAMinute = 60;
        const std::string profile = ToText({{"values", {{DataKey::OpenData, MadeUpSave(200)}}}});
        const Load load = Drive(BusyConnections, Minutes, [&](RawSocket& socket, int index) {
            for (int check = 0; check < SessionChecks; ++check)
                Ask(socket, index, Call::GetUserData, R"({"keys":["SI"]})");
            Ask(socket, index, Call::GetTitleData, R"({"keys":["NewMaintenance"]})");
            for (int save = 0; save < SavesAMinute; ++save) {
                Ask(socket, index, Call::UpdateUserData, SaveBody(index + save));
                Ask(socket, index, Call::UpdateUserData, profile);
            }
            Ask(socket, index, Call::UpdateStatistics, ScoreBody(index + 2));
        });
        PrintFigure("players_at_polling_rate", load.perSecond * SecondsAMinute, "players");
    }

    /// The listeners read on several threads, each with a share of them, so that the figure is the server's: one
    /// thread reading ten thousand sockets in turn would take as long as the server writing them.
    void Chat() {
        constexpr int Lines = 20;
        constexpr int Readers = 4;
        constexpr int PatienceMilliseconds = 30'000;
        std::vector<std::unique_ptr<RawSocket>> sockets(Players);
        Drive(BusyConnections, Players, [&](RawSocket&, int index) {
            sockets[index] = std::make_unique<RawSocket>(_server.port);
            RawJoinChat(*sockets[index], _accounts[index]);
        });
        std::vector<int> watches(Readers);
        for (int index = 0; index < Players; ++index) {
            int& watch = watches[index % Readers];
            if (watch == 0) watch = epoll_create1(0);
            epoll_event event{EPOLLIN, {.ptr = sockets[index].get()}};
            epoll_ctl(watch, EPOLL_CTL_ADD, sockets[index]->Descriptor(), &event);
        }

        std::vector<std::vector<double>> delays(Readers);
        for (int line = 0; line < Lines; ++line) {
            const auto sent = SteadyClock::now();
            std::vector<std::future<void>> readers;
            for (int reader = 0; reader < Readers; ++reader) {
                readers.push_back(std::async(std::launch::async, [&, reader] {
                    constexpr int Batch = 64;
                    std::array<epoll_event, Batch> ready{};
                    for (int waiting = (Players - reader + Readers - 1) / Readers; waiting > 0;) {
                        const int count = epoll_wait(watches[reader], ready.data(), Batch, PatienceMilliseconds);
                        if (count <= 0) throw std::runtime_error("A chat line did not reach everybody.");
                        for (const epoll_event& event : std::span(ready.data(), count)) {
                            if (static_cast<RawSocket*>(event.data.ptr)->ReadFrame().value_or("").find("lines") ==
                                std::string::npos) {
                                throw std::runtime_error("A chat line did not reach everybody.");
                            }
                            delays[reader].push_back(MillisecondsSince(sent));
                            --waiting;
                        }
                    }
                }));
            }
            // These players have no name, and speak in it.
            const std::string text = "[#1] ||" + MadeUpSave(100);
            sockets[line]->WriteFrame(ToText({{"op", "publish"}, {"channel", ChatChannel}, {"text", text}}));
            for (auto& reader : readers) reader.get();
        }
        for (const int watch : watches) close(watch);
        std::vector<double> all;
        for (const auto& some : delays) all.insert(all.end(), some.begin(), some.end());
        PrintFigure("chat_sockets", Players, "sockets");
        PrintFigure("chat_fanout_p99_ms", Percentile(all, Tail), "ms");
    }

private:
    /// Prints the throughput and the tail of `count` steps over many connections, and of a tenth as many over two.
    void Measure(std::string_view name, int count, const std::function<void(RawSocket&, int)>& step) {
        constexpr int FewConnections = 2;
        const Load busy = Drive(BusyConnections, count, step);
        PrintFigure(fmt::format("{}_per_s", name), busy.perSecond, "1/s");
        PrintFigure(fmt::format("{}_p99_ms", name), busy.tailMilliseconds, "ms");
        const Load few = Drive(FewConnections, count / 10, step);
        PrintFigure(fmt::format("{}_at_2_per_s", name), few.perSecond, "1/s");
        PrintFigure(fmt::format("{}_at_2_p99_ms", name), few.tailMilliseconds, "ms");
    }

    /// Runs the steps 0 to count - 1 over that many connections, each of which waits for its answers.
    Load Drive(int connections, int count, const std::function<void(RawSocket&, int)>& step) {
        std::vector<double> milliseconds(count);
        std::atomic next = 0;
        const double seconds = SecondsOf([&] {
            std::vector<std::future<void>> workers;
            for (int worker = 0; worker < connections; ++worker) {
                workers.push_back(std::async(std::launch::async, [&] {
                    RawSocket socket(_server.port);
                    for (int index = next++; index < count; index = next++) {
                        const auto start = SteadyClock::now();
                        step(socket, index);
                        milliseconds[index] = MillisecondsSince(start);
                    }
                }));
            }
            for (auto& worker : workers) worker.get();
        });
        return {count / seconds, Percentile(milliseconds, Tail)};
    }

    void Ask(RawSocket& socket, int player, const char* call, const std::string& body) const {
        const std::string answer = socket.Call(call, _accounts[player % Players].token, body);
        if (!answer.starts_with(R"({"result")")) throw std::runtime_error(fmt::format("{} failed: {}", call, answer));
    }

    /// Differs throughout from the one before, since SQLite skips the pages that stay the same.
    std::string SaveBody(int index) {
        const size_t shift = _savesMade++ % SaveBytes;
        return ToText(
            {{"values",
              {{DataKey::Save, _saves.substr(shift, SaveBytes)}, {DataKey::SaveTime, std::to_string(index)}}}});
    }

    /// Spread over the stages, like the board's other players.
    static std::string ScoreBody(int index) {
        return ToText(
            {{"statistics", {Statistic{Board::Stage, (index * 7919 + 13) % Table::Stage::CountEntities() + 1}}}});
    }

    TestDatabase _database;
    ServerProcess _server{_database, ManyPlayersPerAddress};
    std::vector<RawAccount> _accounts{Players};
    const std::string _saves = MadeUpSave(2 * SaveBytes);
    std::atomic<size_t> _savesMade = 0;
    std::atomic<int> _signIns = 0;
    std::atomic<int> _scoresSent = 0;
};

}  // namespace
}  // namespace backend

int main(int argc, char** argv) try {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    using backend::DatabaseKind;
    backend::Bench bench(argc > 1 && argv[1] == std::string("postgresql") ? DatabaseKind::PostgreSQL
                                                                          : DatabaseKind::SQLite);
    bench.FillBoard();
    bench.SignIns();
    bench.Saves();
    bench.ScoreWrites();
    bench.Ranks();
    bench.Capacity();
    bench.Chat();
} catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return 1;
}
