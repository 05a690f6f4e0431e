#pragma once

#include <memory>
#include <vector>

#include "engine/BigInt.h"
#include "frame/define/Enums.h"
#include "rules/Records.h"

/// What a monster may drop, and the strategy that decides each drop.
class Data_Loot {
public:
    /// Drop rates are per ten thousand.
    static constexpr int Always = 10000;

    struct Entry {
        std::shared_ptr<Item> item;
        int rate = 0;
    };
    /// In the order added. Equal items that are different objects are different entries.
    using Entries = std::vector<Entry>;

    class ILootDropInfo {
    public:
        virtual ~ILootDropInfo() = default;
        /// Every call refills the same list.
        virtual const RecordList<Item>& GetItems(const Entries& items) = 0;

    protected:
        RecordList<Item> _selectionItems;
    };

    /// Rolls every entry; the only entry of a table always drops.
    class LootInfo_Default : public ILootDropInfo {
    public:
        const RecordList<Item>& GetItems(const Entries& items) override;
    };

    /// At most two items, the earlier entries first.
    class LootInfo_DragonNest : public ILootDropInfo {
    public:
        /// Raises every rate by this share of itself.
        float AddRate = 0;
        const RecordList<Item>& GetItems(const Entries& items) override;
    };

    /// One item of a fixed kind, worth AddCount times the first entry's amount.
    class LootInfo_Multiplied : public ILootDropInfo {
    public:
        int AddCount = 0;
        const RecordList<Item>& GetItems(const Entries& items) override;

    protected:
        explicit LootInfo_Multiplied(Type_Item type) : _type(type) {}

    private:
        Type_Item _type;
    };

    class LootInfo_DarkArmory : public LootInfo_Multiplied {
    public:
        LootInfo_DarkArmory() : LootInfo_Multiplied(Type_Item::Anvil) {}
    };

    class LootInfo_WorldBoss : public LootInfo_Multiplied {
    public:
        LootInfo_WorldBoss() : LootInfo_Multiplied(Type_Item::AwakeningStone) {}
    };

    const Entries& Items() const { return _items; }
    void AddItem(Type_Item item, int id, const BigInt& value, int rate = Always, int randomValueRate = 0);
    /// Ignores an item object that the table already holds.
    void AddItem(std::shared_ptr<Item> item, int rate);
    /// The strategy stays.
    void Reset() { _items.clear(); }
    void SetLootDropInfo(std::shared_ptr<ILootDropInfo> info) { _lootDropInfo = std::move(info); }
    /// One drop, valid until the strategy's next. The items may be the table's own: copy one before changing it.
    const RecordList<Item>& GetItems() { return _lootDropInfo->GetItems(_items); }
    /// The same item objects and rates, with the default strategy.
    std::shared_ptr<Data_Loot> Copy() const;

private:
    Entries _items;
    std::shared_ptr<ILootDropInfo> _lootDropInfo = std::make_shared<LootInfo_Default>();
};
