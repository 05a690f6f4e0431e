#pragma once

#include <vector>

/// Preset groups of ids by slot. Groups and slots count from 1, and one that does not exist reads as empty.
class SlotGroups {
public:
    using Groups = std::vector<std::vector<int>>;
    static constexpr int Empty = -1;

    void Set(const Groups& groups) { _groups = groups; }

protected:
    /// Null when it does not exist.
    const std::vector<int>* Group(int groupIndex) const;
    int IdAt(int groupIndex, int slotIndex) const;
    /// 0 when the group does not hold the id.
    int SlotOf(int groupIndex, int id) const;
    /// The first empty slot from `first` to `last`; 0 when there is none.
    int FirstEmptySlot(int groupIndex, int first, int last) const;
    /// False when the slot does not exist.
    bool Write(int groupIndex, int slotIndex, int id);

    Groups _groups;

private:
    bool HasSlot(int groupIndex, int slotIndex) const;
};
