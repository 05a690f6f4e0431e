#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Table {

struct CellOverride {
    std::string table;
    int row = 0;
    std::string column;
    /// Written as in the data file: "12", "0,0,500" for a vector, "1;2;3" for a list, "-" for an absent list.
    std::string value;
};

/// A language left out keeps its text.
struct TextOverride {
    int key = 0;
    std::optional<std::string> ko, en;
};

/// Overrides cells and texts for as long as it lives. Rows change in place, so references to them stay valid;
/// what was copied out of them, such as the text manager's lookups, must be read again.
class Patch {
public:
    /// Applies all overrides or none: throws Error for an unknown table, row, column or text, or a malformed value.
    Patch(const std::vector<CellOverride>& cells, const std::vector<TextOverride>& texts);
    ~Patch();
    Patch(const Patch&) = delete;
    Patch& operator=(const Patch&) = delete;

private:
    void Apply(const CellOverride& change);
    void Apply(const TextOverride& change);
    void Revert();

    std::vector<std::function<void()>> _undo;
};

}  // namespace Table
