#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "frame/define/Enums.h"

/// How an item is pictured, wherever it is shown.
struct ItemLook {
    /// Empty for a kind without a picture and for an id without a row.
    std::string icon;
    /// For equipment and pets.
    std::optional<Color> gradeColor;
    /// For equipment: "3★".
    std::string subGrade;

    static ItemLook Of(Type_Item type, int id);
};
