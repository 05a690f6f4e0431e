#pragma once

#include <charconv>

#include "tables/Shop.h"

/// The shop's free products are three consecutive rows; the save keeps them in that order.
namespace FreeProducts {

inline constexpr int FirstRow = 6;
inline constexpr int Count = 3;

/// The product's place in the player's counters and timers; -1 for any other row.
inline int SlotOf(const Table::Shop& row) {
    int slot = -1;
    if (row.Index >= FirstRow && row.Index < FirstRow + Count) {
        std::from_chars(row.product_id.data(), row.product_id.data() + row.product_id.size(), slot);
    }
    return slot;
}

}  // namespace FreeProducts
