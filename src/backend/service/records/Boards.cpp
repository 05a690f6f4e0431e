#include "backend/service/records/Boards.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "backend/protocol/Names.h"

namespace backend::Boards {
namespace {

constexpr std::array<std::string_view, 4> Names = {Board::Event, Board::PvP, Board::Stage, Board::WorldBoss};
constexpr int64_t MaxScore = std::numeric_limits<int>::max();
constexpr int64_t ArrivalMask = (int64_t{1} << ArrivalBits) - 1;
constexpr int StandingBits = 63;
/// The standing of a player without a score.
constexpr int64_t Last = std::numeric_limits<int64_t>::max();

using EntryRow = std::tuple<std::string, int64_t, std::string, std::string>;

int ScoreAt(int64_t standing) { return static_cast<int>(MaxScore - (standing >> ArrivalBits)); }

std::string CounterOf(std::string_view board) { return "board " + std::string(board); }

/// Makes a reset of the board wait, and returns the next number of arrival. SQLite has one writer, so the board's
/// counter serves. On PostgreSQL that lock would make each score wait for the commit of the one before, so the scores
/// share the board's lock and their numbers come from a sequence, counted on from the board's counter.
int64_t EnterBoard(Store& store, std::string_view board) {
    if (!store.database.IsPostgres()) return store.NextNumber(CounterOf(board));
    return *store.database.Value<int64_t>(
        "SELECT COALESCE((SELECT value FROM counters WHERE name = :1), 0) + nextval('score_arrivals') "
        "FROM (SELECT pg_advisory_xact_lock_shared(hashtext(:1))) AS entered",
        CounterOf(board));
}

/// Waits for the scores under way, and makes new ones wait.
void LockBoard(Store& store, std::string_view board) {
    if (!store.database.IsPostgres()) {
        store.NextNumber(CounterOf(board));
        return;
    }
    store.database.Value<int64_t>("SELECT 1 FROM (SELECT pg_advisory_xact_lock(hashtext(:1))) AS locked",
                                  CounterOf(board));
}

std::optional<int64_t> StandingOf(Store& store, std::string_view board, const std::string& account) {
    return store.database.Value<int64_t>("SELECT standing FROM scores WHERE account = :1 AND board = :2", account,
                                         board);
}

/// The changes to the totals that moving a player from one standing to another makes, as one statement: the counts of
/// the buckets that both share stay as they are. :2 is the player's stripe, and then come the buckets and changes of
/// the standing that goes and of the one that comes.
std::string ChangeCountsStatement() {
    std::string changes;
    for (size_t index = 0; index < 2 * CountShifts.size(); ++index) {
        const size_t level = index % CountShifts.size();
        changes += fmt::format("{}(CAST({} AS BIGINT), CAST(:{} AS BIGINT), CAST({} AS BIGINT), CAST(:{} AS BIGINT))",
                               index ? ", " : "", CountShifts[level], 2 * index + 3, level < StripedLevels ? ":2" : "0",
                               2 * index + 4);
    }
    return fmt::format(
        "INSERT INTO score_counts SELECT :1, column1, column2, column3, SUM(column4) FROM (VALUES {}) AS changes "
        "WHERE true GROUP BY column1, column2, column3 HAVING SUM(column4) <> 0 ORDER BY column1, column2, column3 "
        "ON CONFLICT (board, shift, bucket, stripe) DO UPDATE SET players = score_counts.players + excluded.players "
        "RETURNING shift, bucket, stripe, players",
        changes);
}

/// Players keep to one stripe. SQLite has one writer and needs only the first.
int StripeOf(const Store& store, const std::string& account) {
    return store.database.IsPostgres() ? static_cast<int>(std::hash<std::string>{}(account) % Stripes) : 0;
}

/// Either standing may be absent. The board must be entered. Scores that go in at once lock the totals in the same
/// order, so that none waits for another in a circle.
void Count(Store& store, std::string_view board, const std::string& account, std::optional<int64_t> removed,
           std::optional<int64_t> added) {
    static const std::string statement = ChangeCountsStatement();
    const auto bucket = [](std::optional<int64_t> standing, int shift) { return standing ? *standing >> shift : 0; };
    const int64_t out = removed ? -1 : 0, in = added ? 1 : 0;
    std::array<int64_t, 1 + 4 * CountShifts.size()> values{StripeOf(store, account)};
    for (size_t level = 0; level < CountShifts.size(); ++level) {
        values[1 + 2 * level] = bucket(removed, CountShifts[level]);
        values[2 + 2 * level] = out;
        values[1 + 2 * (CountShifts.size() + level)] = bucket(added, CountShifts[level]);
        values[2 + 2 * (CountShifts.size() + level)] = in;
    }
    const auto totals = std::apply(
        [&](auto... value) {
            return store.database.Rows<int64_t, int64_t, int64_t, int64_t>(statement.c_str(), board, value...);
        },
        values);
    for (const auto& [shift, bucket, stripe, players] : totals) {
        if (players != 0) continue;
        store.database.Execute(
            "DELETE FROM score_counts WHERE board = :1 AND shift = :2 AND bucket = :3 AND stripe = :4", board, shift,
            bucket, stripe);
    }
}

void Remove(Store& store, std::string_view board, const std::string& account) {
    const auto standing = store.database.Value<int64_t>(
        "DELETE FROM scores WHERE account = :1 AND board = :2 RETURNING standing", account, board);
    if (standing) Count(store, board, account, standing, std::nullopt);
}

/// A player's position is read often, so the player's standing, name and avatar, the sums of the totals on every level
/// and the count of the last bucket come in one statement. One without a score stands last. The account and the board
/// are expressions of the statement. The standing is looked up once: without the LIMIT, PostgreSQL copies the look-up
/// into each of the sums.
std::string PositionStatement(std::string_view account, std::string_view board) {
    std::string ahead;
    int parentShift = StandingBits;
    for (const int shift : CountShifts) {
        ahead += fmt::format(
            "(SELECT COALESCE(SUM(players), 0) FROM score_counts WHERE board = {} AND shift = {} "
            "AND bucket >= standing >> {} << {} AND bucket < standing >> {}) + ",
            board, shift, parentShift, parentShift - shift, shift);
        parentShift = shift;
    }
    return fmt::format(
        "SELECT COALESCE(name, ''), COALESCE(avatar, ''), standing, {}(SELECT COUNT(*) FROM scores "
        "WHERE board = {} AND standing >= player.standing >> {} << {} AND standing < player.standing) "
        "FROM (SELECT COALESCE((SELECT standing FROM scores WHERE account = {} AND board = {}), {}) AS standing "
        "LIMIT 1) AS player LEFT JOIN accounts ON id = {}",
        ahead, board, parentShift, parentShift, account, board, Last, account);
}

std::vector<EntryRow> RowsAfter(Store& store, const std::string& board, int64_t standing, int count) {
    return store.database.Rows<std::string, int64_t, std::string, std::string>(
        "SELECT account, standing, name, avatar FROM "
        "(SELECT account, standing FROM scores WHERE board = :1 AND standing > :2 ORDER BY standing LIMIT :3) AS near "
        "JOIN accounts ON id = account ORDER BY standing",
        board, standing, count);
}

/// The nearest first.
std::vector<EntryRow> RowsBefore(Store& store, const std::string& board, int64_t standing, int count) {
    return store.database.Rows<std::string, int64_t, std::string, std::string>(
        "SELECT account, standing, name, avatar FROM (SELECT account, standing FROM scores "
        "WHERE board = :1 AND standing < :2 ORDER BY standing DESC LIMIT :3) AS near "
        "JOIN accounts ON id = account ORDER BY standing DESC",
        board, standing, count);
}

BoardEntries Entries(const std::vector<EntryRow>& rows, int position) {
    BoardEntries entries;
    for (const auto& [account, standing, name, avatar] : rows) {
        entries.push_back({account, position++, ScoreAt(standing), name, avatar});
    }
    return entries;
}

}  // namespace

bool IsBoard(std::string_view name) { return std::ranges::find(Names, name) != Names.end(); }

bool Improves(Store& store, const std::string& board, const std::string& account, int value) {
    if (value < 0) return false;
    const auto held = StandingOf(store, board, account);
    return !held || ScoreAt(*held) < value;
}

void Submit(Store& store, const std::string& board, const std::string& account, int value) {
    if (!Improves(store, board, account, value)) return;
    const int64_t standing = (MaxScore - value) << ArrivalBits | (EnterBoard(store, board) & ArrivalMask);
    // Read again under the board's lock, since a reset may have taken the score away meanwhile.
    const auto held = store.database.Value<int64_t>(
        "DELETE FROM scores WHERE account = :1 AND board = :2 RETURNING standing", account, board);
    store.database.Execute("INSERT INTO scores VALUES (:1, :2, :3)", account, board, standing);
    Count(store, board, account, held, standing);
}

std::vector<Statistic> ScoresOf(Store& store, const std::string& account) {
    std::vector<Statistic> scores;
    for (const auto& [board, standing] : store.database.Rows<std::string, int64_t>(
             "SELECT board, standing FROM scores WHERE account = :1 ORDER BY board", account)) {
        scores.push_back({board, ScoreAt(standing)});
    }
    return scores;
}

BoardEntries Top(Store& store, const std::string& board, int count) {
    return Entries(RowsAfter(store, board, -1, count), 0);
}

Position PositionOf(Store& store, const std::string& board, const std::string& account) {
    static const std::string statement = PositionStatement(":1", ":2");
    return *store.database.Row<std::string, std::string, int64_t, int64_t>(statement.c_str(), account, board);
}

std::string CallerPositionRead() { return PositionStatement("caller.account", ":4"); }

BoardEntries Around(Store& store, const std::string& board, const std::string& account, int count,
                    const Position& position) {
    const auto& [name, avatar, standing, playersAhead] = position;
    const int others = count - 1;
    std::vector<EntryRow> rows, after;
    if (others > 0) {
        rows = RowsBefore(store, board, standing, others);
        after = RowsAfter(store, board, standing, others);
    }
    // What one side lacks of its half comes from the other.
    const auto ahead = std::min(std::ssize(rows), std::max<ptrdiff_t>(others / 2, others - std::ssize(after)));
    rows.resize(ahead);
    after.resize(std::min(std::ssize(after), others - ahead));

    std::ranges::reverse(rows);
    rows.emplace_back(account, standing, name, avatar);
    rows.insert(rows.end(), after.begin(), after.end());
    return Entries(rows, std::max(0, static_cast<int>(playersAhead - ahead)));
}

void Withdraw(Store& store, const std::string& account) {
    for (const std::string_view board : Names) {
        EnterBoard(store, board);
        Remove(store, board, account);
    }
}

void Reset(Store& store, const std::string& board) {
    LockBoard(store, board);
    store.database.Execute("DELETE FROM scores WHERE board = :1", board);
    store.database.Execute("DELETE FROM score_counts WHERE board = :1", board);
}

}  // namespace backend::Boards
