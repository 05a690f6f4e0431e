#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace Table {

/// The rows of a table, opening the data file on first use. Throws Error when the table could not be loaded.
template <class Type>
std::vector<Type>& StoredRows();

template <class Type>
std::string_view NameOf();

[[noreturn]] void ThrowNoSuchRow(std::string_view table, int index, int count);

/// The lookups that every design table has. Rows never move, so references to them may be kept.
template <class Self>
struct Row {
    /// The row's position in its table, which is its id in saves and in other tables.
    int Index = 0;

    static const std::vector<Self>& Entities() { return StoredRows<Self>(); }
    static int CountEntities() { return static_cast<int>(Entities().size()); }

    /// Throws std::out_of_range outside the table.
    static const Self& GetEntity(int index) {
        const Self* row = TryGetEntity(index);
        if (!row) ThrowNoSuchRow(NameOf<Self>(), index, CountEntities());
        return *row;
    }

    /// Null outside the table: for ids that come from saves, mail, chat and other players.
    static const Self* TryGetEntity(int index) {
        const auto& rows = Entities();
        return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[index] : nullptr;
    }

    /// The first row that passes `filter`, or null.
    template <class Filter>
    static const Self* FindEntity(Filter&& filter) {
        for (const Self& row : Entities()) {
            if (filter(row)) return &row;
        }
        return nullptr;
    }

    /// The rows that pass `filter`, in row order.
    template <class Filter>
    static std::vector<const Self*> FindEntities(Filter&& filter) {
        std::vector<const Self*> found;
        for (const Self& row : Entities()) {
            if (filter(row)) found.push_back(&row);
        }
        return found;
    }

    /// The rows that pass `filter`, ordered by `less`.
    template <class Filter, class Less>
    static std::vector<const Self*> FindEntities(Filter&& filter, Less&& less) {
        auto found = FindEntities(filter);
        std::sort(found.begin(), found.end(), [&](const Self* a, const Self* b) { return less(*a, *b); });
        return found;
    }

    template <class Action>
    static void ForEachEntity(Action&& action) {
        for (const Self& row : Entities()) action(row);
    }

    /// Calls `action` on the rows that FindEntities gives for the other arguments.
    template <class Action, class Filter, class... Less>
    static void ForEachEntity(Action&& action, Filter&& filter, Less&&... less) {
        for (const Self* row : FindEntities(filter, less...)) action(*row);
    }
};

}  // namespace Table
