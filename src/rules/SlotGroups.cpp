/*
 * Translates group and slot numbers that count from 1 into vector positions. Reads and writes go
 * through the same bounds checks, so a number out of range gives a null, 0, Empty or false result.
 */
#include "rules/SlotGroups.h"

#include <algorithm>

const std::vector<int>* SlotGroups::Group(int groupIndex) const {
    return groupIndex >= 1 && groupIndex <= std::ssize(_groups) ? &_groups[groupIndex - 1] : nullptr;
}

bool SlotGroups::HasSlot(int groupIndex, int slotIndex) const {
    const auto* group = Group(groupIndex);
    return group && slotIndex >= 1 && slotIndex <= std::ssize(*group);
}

int SlotGroups::IdAt(int groupIndex, int slotIndex) const {
    return HasSlot(groupIndex, slotIndex) ? _groups[groupIndex - 1][slotIndex - 1] : Empty;
}

int SlotGroups::SlotOf(int groupIndex, int id) const {
    const auto* group = Group(groupIndex);
    if (!group) return 0;
    // The first match wins if an id is held twice.
    const auto found = std::ranges::find(*group, id);
    return found == group->end() ? 0 : static_cast<int>(found - group->begin()) + 1;
}

int SlotGroups::FirstEmptySlot(int groupIndex, int first, int last) const {
    // The search ends at the first slot that does not exist, so `last` may lie beyond the group.
    for (int slot = first; slot <= last && HasSlot(groupIndex, slot); ++slot) {
        if (IdAt(groupIndex, slot) < 0) return slot;
    }
    return 0;
}

bool SlotGroups::Write(int groupIndex, int slotIndex, int id) {
    if (!HasSlot(groupIndex, slotIndex)) return false;
    _groups[groupIndex - 1][slotIndex - 1] = id;
    return true;
}
