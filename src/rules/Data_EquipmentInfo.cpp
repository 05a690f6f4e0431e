/*
 * Sums the levels of one equipment type's items and finds the last ladder row that the sum
 * reaches. UpdateInfo recomputes the level, progress and bonus from the items, so call it again
 * after an item's level changes.
 */
#include "rules/Data_EquipmentInfo.h"

#include "engine/Numbers.h"
#include "rules/Data_Equipment.h"
#include "tables/EquipmentLevel.h"

Data_EquipmentInfo::Data_EquipmentInfo(Type_Equipment type, const RecordList<Data_Equipment>& items) : _type(type) {
    UpdateInfo(items);
}

void Data_EquipmentInfo::UpdateInfo(const RecordList<Data_Equipment>& items) {
    int total = 0;
    for (const auto& item : items) {
        if (item->Type() == _type) total += item->Level();
    }

    // The ladder's levels run 1, 2, 3, so a level is also the position of the row after its own.
    const auto ladder =
        Table::EquipmentLevel::FindEntities([&](const auto& row) { return row.type == ToIndex(_type); });
    const int top = static_cast<int>(ladder.size());
    _currentLevel = 0;
    for (const auto* row : ladder) {
        if (row->next_count <= total) _currentLevel = row->level;
    }
    _isMaxLevel = _currentLevel == top;

    const Table::EquipmentLevel none;
    const int reachedCount = std::min(_currentLevel, top);
    // Below the first row, none supplies the bonus and the starting count.
    const Table::EquipmentLevel& reached = reachedCount > 0 ? *ladder[reachedCount - 1] : none;
    _statValue = reached.add_value;
    if (_currentLevel >= top) {
        _currentExpValue = _currentExpMaxValue = reached.next_count;
    } else {
        // Progress counts from the row reached: with rows at 10 and 30 and a total of 24, level 1
        // shows 14 of 20.
        _currentExpValue = total - reached.next_count;
        _currentExpMaxValue = ladder.at(_currentLevel)->next_count - reached.next_count;
    }
}
