#pragma once

#include <atomic>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/store/Cell.h"

namespace Table {

/// The rows of one table, reached by table and column name for loading and patching.
class Store {
public:
    static const std::vector<Store*>& All();

    std::string_view Name() const { return _name; }
    bool IsOpen() const { return _open; }

    /// Takes the table's lines of a data file: the columns, then the rows.
    void Load(std::span<const std::string_view> lines);
    /// Throws Error when the table has no such row or column.
    Cell CellAt(int row, std::string_view column);

protected:
    explicit Store(std::string_view name) : _name(name) {}
    ~Store() = default;

    /// Opens the data file when needed; throws Error when this table could not be loaded from it.
    void RequireLoaded() const;

private:
    virtual int RowCount() const = 0;
    virtual std::vector<Cell> CellsOf(int row) = 0;
    virtual void Clear() = 0;
    virtual void AddRow() = 0;

    void ReadRows(std::span<const std::string_view> lines);

    std::string_view _name;
    std::string _fault;
    std::atomic<bool> _open = false;
};

/// Loads the shipped data file unless a data file is loaded already.
void OpenDataFile();

}  // namespace Table
