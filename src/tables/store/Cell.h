#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

namespace Table {

/// One field of one row.
/// As text, a vector is "x,y,z", list entries are separated by ";", an empty list is "" and an absent one "-".
struct Cell {
    std::string_view column;
    std::variant<int*, float*, bool*, std::string*, Vec2*, Vec3*, Vec4*, std::vector<int>*, std::vector<std::string>*,
                 std::vector<Vec2>*, std::vector<Vec3>*, std::vector<Vec4>*, std::optional<std::vector<Vec3>>*>
        field;

    /// The type as the data file names it.
    std::string_view Type() const;
    /// Throws Error and keeps the value when the text is not of the cell's type.
    void Assign(std::string_view text) const;
    /// A function that puts the present value back.
    std::function<void()> Snapshot() const;
};

/// No parts for an empty text.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Table
