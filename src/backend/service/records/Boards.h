#pragma once

#include <array>

#include "backend/protocol/Records.h"
#include "backend/service/storage/Store.h"

// A score is kept as its standing: one number, unique on its board, that sorts best first. Its high 31 bits are the
// score counted down from the largest int, its low 32 bits the order of arrival, so ties go to the earlier score.
//
// Counting the rows ahead of a player takes too long on a large board, so score_counts holds a tree of totals: for each
// shift, how many standings share the bits above it. A position is the sum of the earlier siblings on the way down.
namespace backend::Boards {

//
// Nearly every new score changes the totals of the top levels, whose buckets are few. So that scores of different
// players need not wait for each other there, those levels are spread over stripes: a bucket has a row in each stripe
// whose count is not 0. Only the sum of a bucket's stripes counts, and one stripe may be negative.
inline constexpr int ArrivalBits = 32;
inline constexpr std::array CountShifts = {52, 42, 37, ArrivalBits, 14};
inline constexpr size_t StripedLevels = 2;
inline constexpr int Stripes = 16;

bool IsBoard(std::string_view name);

/// Whether the value would replace the score held; a negative value is no score.
bool Improves(Store& store, const std::string& board, const std::string& account, int value);
/// Keeps the higher of the value and the score held; a negative value is no score. The account must be locked.
void Submit(Store& store, const std::string& board, const std::string& account, int value);
std::vector<Statistic> ScoresOf(Store& store, const std::string& account);

BoardEntries Top(Store& store, const std::string& board, int count);
/// A player's name, avatar and standing, and how many players stand ahead; one without a score stands last.
using Position = std::tuple<std::string, std::string, int64_t, int64_t>;
Position PositionOf(Store& store, const std::string& board, const std::string& account);
/// The position of the caller on the board :4, as a read for Tokens::WithGrant.
std::string CallerPositionRead();
/// The player in the middle where the board allows; one without a score has the value 0.
BoardEntries Around(Store& store, const std::string& board, const std::string& account, int count,
                    const Position& position);

/// Takes the account off every board.
void Withdraw(Store& store, const std::string& account);
void Reset(Store& store, const std::string& board);

}  // namespace backend::Boards
