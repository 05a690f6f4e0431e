#pragma once

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// An offer of the arena shop.
struct PvPTrade : Row<PvPTrade> {
    Vec3 item;      ///< Item kind, id, amount
    int price = 0;  ///< PvP tokens
};

}  // namespace Table
