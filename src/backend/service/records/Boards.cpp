#include "backend/service/records/Boards.h"

#include <algorithm>
#include <limits>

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

/// Changes to one board take turns, which keeps its totals right. Returns the next number of arrival.
int64_t LockBoard(Store& store, std::string_view board) { return store.NextNumber("board " + std::string(board)); }

std::optional<int64_t> StandingOf(Store& store, std::string_view board, const std::string& account) {
    return store.database.Value<int64_t>("SELECT standing FROM scores WHERE account = :1 AND board = :2", account,
                                         board);
}

void Count(Store& store, std::string_view board, int64_t standing, int change) {
    for (const int shift : CountShifts) {
        const int64_t players = *store.database.Value<int64_t>(
            "INSERT INTO score_counts VALUES (:1, :2, :3, :4) ON CONFLICT (board, shift, bucket) "
            "DO UPDATE SET players = score_counts.players + excluded.players RETURNING players",
            board, shift, standing >> shift, change);
        if (players != 0) continue;
        store.database.Execute("DELETE FROM score_counts WHERE board = :1 AND shift = :2 AND bucket = :3", board, shift,
                               standing >> shift);
    }
}

void Remove(Store& store, std::string_view board, const std::string& account) {
    const auto standing = store.database.Value<int64_t>(
        "DELETE FROM scores WHERE account = :1 AND board = :2 RETURNING standing", account, board);
    if (standing) Count(store, board, *standing, -1);
}

int PlayersAhead(Store& store, const std::string& board, int64_t standing) {
    int64_t ahead = 0;
    int parentShift = StandingBits;
    for (const int shift : CountShifts) {
        const int64_t firstSibling = standing >> parentShift << (parentShift - shift);
        ahead += *store.database.Value<int64_t>(
            "SELECT SUM(players) FROM score_counts WHERE board = :1 AND shift = :2 AND bucket >= :3 AND bucket < :4",
            board, shift, firstSibling, standing >> shift);
        parentShift = shift;
    }
    ahead += *store.database.Value<int64_t>(
        "SELECT COUNT(*) FROM scores WHERE board = :1 AND standing >= :2 AND standing < :3", board,
        standing >> parentShift << parentShift, standing);
    return static_cast<int>(ahead);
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

Leaderboard Entries(const std::vector<EntryRow>& rows, int position) {
    Leaderboard entries;
    for (const auto& [account, standing, name, avatar] : rows) {
        entries.push_back({account, position++, ScoreAt(standing), name, avatar});
    }
    return entries;
}

}  // namespace

bool IsBoard(std::string_view name) { return std::ranges::find(Names, name) != Names.end(); }

void Submit(Store& store, const std::string& board, const std::string& account, int value) {
    if (value < 0) return;
    if (const auto held = StandingOf(store, board, account); held && ScoreAt(*held) >= value) return;
    const int64_t standing = (MaxScore - value) << ArrivalBits | (LockBoard(store, board) & ArrivalMask);
    Remove(store, board, account);
    store.database.Execute("INSERT INTO scores VALUES (:1, :2, :3)", account, board, standing);
    Count(store, board, standing, 1);
}

std::vector<Statistic> ScoresOf(Store& store, const std::string& account) {
    std::vector<Statistic> scores;
    for (const auto& [board, standing] : store.database.Rows<std::string, int64_t>(
             "SELECT board, standing FROM scores WHERE account = :1 ORDER BY board", account)) {
        scores.push_back({board, ScoreAt(standing)});
    }
    return scores;
}

Leaderboard Top(Store& store, const std::string& board, int count) {
    return Entries(RowsAfter(store, board, -1, count), 0);
}

Leaderboard Around(Store& store, const std::string& board, const std::string& account, int count) {
    const int64_t standing = StandingOf(store, board, account).value_or(Last);
    const int others = count - 1;
    std::vector<EntryRow> rows = RowsBefore(store, board, standing, others);
    std::vector<EntryRow> after = RowsAfter(store, board, standing, others);
    // What one side lacks of its half comes from the other.
    const auto ahead = std::min(std::ssize(rows), std::max<ptrdiff_t>(others / 2, others - std::ssize(after)));
    rows.resize(ahead);
    after.resize(std::min(std::ssize(after), others - ahead));

    std::ranges::reverse(rows);
    const auto [name, avatar] =
        store.database.Row<std::string, std::string>("SELECT name, avatar FROM accounts WHERE id = :1", account)
            .value_or(std::tuple("", ""));
    rows.emplace_back(account, standing, name, avatar);
    rows.insert(rows.end(), after.begin(), after.end());
    return Entries(rows, std::max(0, PlayersAhead(store, board, standing) - static_cast<int>(ahead)));
}

void Withdraw(Store& store, const std::string& account) {
    for (const std::string_view board : Names) {
        LockBoard(store, board);
        Remove(store, board, account);
    }
}

void Reset(Store& store, const std::string& board) {
    LockBoard(store, board);
    store.database.Execute("DELETE FROM scores WHERE board = :1", board);
    store.database.Execute("DELETE FROM score_counts WHERE board = :1", board);
}

}  // namespace backend::Boards
