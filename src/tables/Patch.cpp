/*
 * Each override is resolved to one cell, whose present value is captured in _undo before the new
 * one is written. A text override becomes cell overrides on the Text table, so both kinds share
 * one undo list. The destructor runs that list.
 */
#include "tables/Patch.h"

#include <fmt/format.h>

#include "tables/Database.h"
#include "tables/Text.h"
#include "tables/store/Store.h"

namespace Table {
namespace {

Store& StoreNamed(std::string_view name) {
    for (Store* store : Store::All()) {
        if (store->Name() == name) return *store;
    }
    throw Error(fmt::format("There is no table {}", name));
}

}  // namespace

Patch::Patch(const std::vector<CellOverride>& cells, const std::vector<TextOverride>& texts) {
    try {
        for (const auto& change : cells) Apply(change);
        for (const auto& change : texts) Apply(change);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the cells already changed
        // are put back here.
        Revert();
        throw;
    }
}

Patch::~Patch() { Revert(); }

void Patch::Apply(const CellOverride& change) {
    const Cell cell = StoreNamed(change.table).CellAt(change.row, change.column);
    _undo.push_back(cell.Snapshot());
    cell.Assign(change.value);
}

void Patch::Apply(const TextOverride& change) {
    const Text* text = Text::FindEntity([&](const Text& row) { return row.key == change.key; });
    if (!text) throw Error(fmt::format("There is no text {}", change.key));
    if (change.ko) Apply(CellOverride{"Text", text->Index, "ko", *change.ko});
    if (change.en) Apply(CellOverride{"Text", text->Index, "en", *change.en});
}

void Patch::Revert() {
    // Newest first: a cell overridden twice, from 5 to 6 to 7, goes back to 6 and then to 5.
    for (; !_undo.empty(); _undo.pop_back()) _undo.back()();
}

}  // namespace Table
