// Ties each row class to its table and each of its fields to the column of the same name. The tables and their
// columns are those of the data build's schema, data/tablegen/schema.py.

#include "tables/store/Store.h"

namespace Table {
namespace {

// Built on the first call, so the list exists by the time the first static RowStore registers
// itself.
std::vector<Store*>& Registered() {
    static std::vector<Store*> stores;
    return stores;
}

// Keeps a table's rows in one vector and reaches their fields through _cellsOf, which lists
// pointers into a given row. Adding a row can move the others, so cells taken before AddRow must
// not be used after it.
template <class Type>
class RowStore final : public Store {
public:
    RowStore(std::string_view name, std::vector<Cell> (*cellsOf)(Type&)) : Store(name), _cellsOf(cellsOf) {
        Registered().push_back(this);
    }

    std::vector<Type>& Rows() {
        RequireLoaded();
        return _rows;
    }

private:
    int RowCount() const override { return static_cast<int>(_rows.size()); }
    // The row is not checked here; Store passes only rows it has just added or has compared with
    // RowCount.
    std::vector<Cell> CellsOf(int row) override { return _cellsOf(_rows[row]); }
    void Clear() override { _rows.clear(); }
    // The inner braces fill the Row base. RowCount is read before the row is added, so the first
    // row gets Index 0 and the next 1.
    void AddRow() override { _rows.push_back({{.Index = RowCount()}}); }

    std::vector<Cell> (*_cellsOf)(Type&);
    std::vector<Type> _rows;
};

}  // namespace

const std::vector<Store*>& Store::All() { return Registered(); }

// The column takes the field's own name, so renaming a field also changes the column looked for in
// the data file. It needs a variable called row, which TABLE's lambda provides.
#define CELL(column) \
    Cell { #column, &row.column }
// Defines the table's store, which registers itself, and the two specialisations that Row calls.
// The row class must stay an aggregate because AddRow fills it with braces.
#define TABLE(Type, ...)                                                                          \
    static RowStore<Type> Type##Store(#Type, [](Type& row) { return std::vector{__VA_ARGS__}; }); \
    template <>                                                                                   \
    std::vector<Type>& StoredRows<Type>() {                                                       \
        return Type##Store.Rows();                                                                \
    }                                                                                             \
    template <>                                                                                   \
    std::string_view NameOf<Type>() {                                                             \
        return #Type;                                                                             \
    }                                                                                             \
    static_assert(std::is_aggregate_v<Type>)

}  // namespace Table

#include "tables/Columns.inc"
