#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Numbers.h"

// Small helpers for the lists of the player record, whose indices and ids come from saves and requests.

/// Null outside the list. The index is a number or an enumerator.
template <class List, class Index>
auto* ElementAt(List& list, Index index) {
    const int position = ToIndex(index);
    return position >= 0 && position < std::ssize(list) ? &list[position] : nullptr;
}

template <class Element>
bool Contains(const std::vector<Element>& list, const Element& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

/// Null when no record has the id.
template <class Record>
std::shared_ptr<Record> FindByID(const std::vector<std::shared_ptr<Record>>& records, int id) {
    const auto found = std::find_if(records.begin(), records.end(), [id](auto& record) { return record->ID() == id; });
    return found != records.end() ? *found : nullptr;
}

/// Null when no entry of the save's list has the id.
template <class Entry>
Entry* FindEntry(std::vector<Entry>& entries, int id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [id](auto& entry) { return entry.ID == id; });
    return found != entries.end() ? &*found : nullptr;
}

/// Puts `entry` in place of the one with its id, or at the end.
template <class Entry>
void PutEntry(std::vector<Entry>& entries, const Entry& entry) {
    Entry* const old = FindEntry(entries, entry.ID);
    (old ? *old : entries.emplace_back()) = entry;
}
