/*
 * Fills a table from its lines and hands out its cells by row and column name. Load catches an
 * Error, logs it and keeps it in _fault, so one bad table does not stop its caller. RequireLoaded
 * throws the kept fault on each later use, which keeps half-read rows out of reach.
 */
#include "tables/store/Store.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "tables/Database.h"

namespace Table {
namespace {

/// Where in a row of the file each cell's value stands.
std::vector<size_t> BindColumns(const std::vector<Cell>& cells, const std::vector<std::string_view>& heads) {
    std::vector<size_t> positions;
    for (const Cell& cell : cells) {
        // A head reads "price:int", so a column whose type differs from the field's is refused as
        // if it were absent.
        const auto head = std::find(heads.begin(), heads.end(), fmt::format("{}:{}", cell.column, cell.Type()));
        if (head == heads.end()) throw Error(fmt::format("no column {} of type {}", cell.column, cell.Type()));
        positions.push_back(head - heads.begin());
    }
    return positions;
}

}  // namespace

void Store::Load(std::span<const std::string_view> lines) {
    Clear();
    _fault.clear();
    try {
        ReadRows(lines);
    } catch (const Error& error) {
        _fault = fmt::format("Table {}: {}", _name, error.what());
        Log::Error(_fault);
    }
    // Set last, and after a failure too, so that the file is not opened again for a table already
    // known to be faulty.
    _open = true;
}

void Store::ReadRows(std::span<const std::string_view> lines) {
    if (lines.empty()) throw Error("not in the game data");
    const auto heads = Split(lines.front(), '\t');
    std::vector<size_t> positions;
    for (std::string_view line : lines.subspan(1)) {
        const int row = RowCount();
        AddRow();
        const auto cells = CellsOf(row);
        // Cells come in the same order for each row, so the positions found for row 0 serve them
        // all.
        if (row == 0) positions = BindColumns(cells, heads);
        const auto values = Split(line, '\t');
        // A line holds one value more than there are heads, in front of the others, and it is not
        // read. The column at head 2 therefore takes values[3].
        if (values.size() != heads.size() + 1) throw Error(fmt::format("row {} does not fit the columns", row));
        for (size_t i = 0; i < cells.size(); ++i) cells[i].Assign(values[positions[i] + 1]);
    }
}

void Store::RequireLoaded() const {
    if (!_open) OpenDataFile();
    if (!_fault.empty()) throw Error(_fault);
}

Cell Store::CellAt(int row, std::string_view column) {
    RequireLoaded();
    if (row < 0 || row >= RowCount()) throw Error(fmt::format("Table {} has no row {}", _name, row));
    for (const Cell& cell : CellsOf(row)) {
        if (cell.column == column) return cell;
    }
    throw Error(fmt::format("Table {} has no column {}", _name, column));
}

}  // namespace Table
