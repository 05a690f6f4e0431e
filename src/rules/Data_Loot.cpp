/*
 * Holds a table of possible drops and three ways of choosing from it. GetItems passes the entries
 * to the current strategy, which clears its own list, fills it and returns a reference to it.
 */
#include "rules/Data_Loot.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "rules/GameFormula.h"
#include "rules/Item.h"

namespace {

constexpr int SecondPickPercent = 40;

/// The dragon holds back its most valuable loot, the more so on its second pick.
bool DragonSkips(Type_Item type, bool secondPick) {
    // This roll comes before the entry's own rate. A ticket with a rate of 4000 gets through 25%
    // of 40%, or 10%, on the first pick and 15% of 40%, or 6%, on the second.
    switch (type) {
        case Type_Item::Equipment: return secondPick || GameFormula::CheckPercent(50);
        case Type_Item::Ticket_Gold:
        case Type_Item::Ticket_Dice:
        case Type_Item::Ticket_UpgradeStone:
        case Type_Item::Ticket_DarkArmory:
        case Type_Item::Ticket_Meat: return GameFormula::CheckPercent(secondPick ? 85 : 75);
        case Type_Item::Diamond: return GameFormula::CheckPercent(75);
        default: return false;
    }
}

}  // namespace

const RecordList<Item>& Data_Loot::LootInfo_Default::GetItems(const Entries& items) {
    _selectionItems.clear();
    for (const Entry& entry : items) {
        if (items.size() == 1 || GameFormula::CheckRandom_M(entry.rate)) _selectionItems.push_back(entry.item);
    }
    return _selectionItems;
}

const RecordList<Item>& Data_Loot::LootInfo_DragonNest::GetItems(const Entries& items) {
    const auto pick = [&](bool secondPick) {
        for (const auto& [item, rate] : items) {
            if (DragonSkips(item->Type(), secondPick)) continue;
            // With AddRate 0.5, a rate of 2000 becomes 3000.
            if (GameFormula::CheckRandom_M(rate + FloorToInt(AddRate * static_cast<float>(rate)))) {
                _selectionItems.push_back(item);
                return;
            }
        }
    };
    _selectionItems.clear();
    pick(false);
    // The second pick walks the table from the start again, so it can repeat the first item, or
    // find one where the first pick found none.
    if (GameFormula::CheckPercent(SecondPickPercent)) pick(true);
    return _selectionItems;
}

const RecordList<Item>& Data_Loot::LootInfo_Multiplied::GetItems(const Entries& items) {
    // An amount of 20 with AddCount 3 gives 60. A negative count is taken as 0 and still yields an
    // item, worth nothing. The table needs at least one entry, or at() throws.
    _selectionItems.assign(1, std::make_shared<Item>(_type, 0, items.at(0).item->Value() * std::max(AddCount, 0)));
    return _selectionItems;
}

void Data_Loot::AddItem(Type_Item item, int id, const BigInt& value, int rate, int randomValueRate) {
    _items.push_back({std::make_shared<Item>(item, id, value, randomValueRate), rate});
}

void Data_Loot::AddItem(std::shared_ptr<Item> item, int rate) {
    if (std::ranges::find(_items, item, &Entry::item) == _items.end()) _items.push_back({std::move(item), rate});
}

// Adding or clearing entries in the copy leaves the source alone, but a change inside an Item
// shows in both.
std::shared_ptr<Data_Loot> Data_Loot::Copy() const {
    auto copy = std::make_shared<Data_Loot>();
    copy->_items = _items;
    return copy;
}
