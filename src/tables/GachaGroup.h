#pragma once

#include <vector>

#include "tables/Row.h"

namespace Table {

/// The price that some gachas share.
struct GachaGroup : Row<GachaGroup> {
    int gacha_group = 0;
    std::vector<int> gacha_types;  ///< Type_Gacha values
    int cost_per_dia = 0;          ///< Diamonds for one draw
    int gacha_itemtype = 0;        ///< Type_Item of the ticket that pays for one draw
};

}  // namespace Table
