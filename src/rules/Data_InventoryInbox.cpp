/*
 * Keeps a slot's changeable state, its item and lock, beside a reference to the table row that
 * answers for its number, level limit and price.
 */
#include "rules/Data_InventoryInbox.h"

#include "tables/InventoryInbox.h"

Data_InventoryInbox::Data_InventoryInbox(int index, std::shared_ptr<Data_Equipment> equipment, bool lockValue)
    : _row(Table::InventoryInbox::GetEntity(index)), _equipment(std::move(equipment)), _lock(lockValue) {}

int Data_InventoryInbox::Index() const { return _row.Index; }
int Data_InventoryInbox::LimitLevel() const { return _row.limit_level; }
int Data_InventoryInbox::UnlockCost() const { return _row.unlock_diamond; }
