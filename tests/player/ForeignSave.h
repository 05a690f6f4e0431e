#pragma once

#include <string>
#include <string_view>

#include "player/Data_User.h"
#include "player/Snapshot.h"

/// Builds a player from any text, as from a rival's copy, and answers what is wrong with that player; empty when the
/// player is sound or the text is refused.
inline std::string FaultOfForeignSave(std::string_view text) {
    const auto save = Data_Save::FromJson(text);
    if (!save) return {};
    Data_User user;
    user.Load(save);
    const Snapshot record = Snapshot::OfRecord(user);
    const Snapshot stats = Snapshot::OfStats(user);
    if (const auto negative = record.FirstNegative() + stats.FirstNegative(); !negative.empty()) return negative;
    if (const float rate = user.ExpRate(); !(rate >= 0 && rate <= 1)) return "the experience bar";

    const auto written = Data_Save::FromJson(save->ToJson());
    if (!written) return "it writes a save that cannot be read";
    Data_User again;
    again.Load(written);
    return record.FirstDifference(Snapshot::OfRecord(again)) + stats.FirstDifference(Snapshot::OfStats(again));
}
