#pragma once

#include "tables/Row.h"

namespace Table {

/// An extra equipment slot.
struct InventoryInbox : Row<InventoryInbox> {
    int limit_level = 0;  ///< Hero level from which it can be unlocked
    int unlock_diamond = 0;
};

}  // namespace Table
