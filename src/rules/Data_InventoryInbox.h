#pragma once

#include <memory>

#include "tables/Forward.h"

class Data_Equipment;

/// An extra equipment slot, whose item counts at half its value.
class Data_InventoryInbox {
public:
    Data_InventoryInbox(int index, std::shared_ptr<Data_Equipment> equipment, bool lockValue);

    int Index() const;
    /// One of the player's own items, or null.
    const std::shared_ptr<Data_Equipment>& Equipment() const { return _equipment; }
    /// The slot has yet to be bought.
    bool Lock() const { return _lock; }
    /// The player level from which it can be used.
    int LimitLevel() const;
    /// In diamonds.
    int UnlockCost() const;

    void SetEquipment(std::shared_ptr<Data_Equipment> equipment) { _equipment = std::move(equipment); }
    void SetLock(bool lockValue) { _lock = lockValue; }

private:
    const Table::InventoryInbox& _row;
    std::shared_ptr<Data_Equipment> _equipment;
    bool _lock;
};
