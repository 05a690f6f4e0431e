#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// A costume piece.
struct Costume : Row<Costume> {
    int type = 0;                                    ///< Type_Costume
    std::vector<Vec2> own_stat;                      ///< Type_Stat and value, granted while owned
    std::optional<std::vector<Vec3>> purchase_info;  ///< The price. Absent: hidden until owned; empty: free
    std::string icon_name;
    std::string resource_name;
    std::string sub_resource_name;  ///< A second model on a body costume
    bool hair_off = false;
    std::string profile;  ///< Sprite of its part of the profile photo
};

}  // namespace Table
