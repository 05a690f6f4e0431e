#pragma once

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// An offer of the seasonal event.
struct EventTrade : Row<EventTrade> {
    Vec3 item;            ///< Item kind, id, amount
    int limit_count = 0;  ///< Trades in the life of a save
    int price = 0;        ///< Pumpkins
};

}  // namespace Table
