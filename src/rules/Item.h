#pragma once

#include <memory>
#include <string_view>

#include "engine/BigInt.h"
#include "engine/Geometry.h"
#include "frame/define/Enums.h"

/// An amount of one kind of item: a reward, a cost, a loot entry or a total. The amount has no bounds.
class Item {
public:
    Item(Type_Item type, int id, BigInt value, int randomValueRate = 0);
    /// Throws std::invalid_argument unless `value` is a decimal integer.
    Item(Type_Item type, int id, std::string_view value, int randomValueRate = 0);
    /// A literal 0 would otherwise also read as a null text.
    Item(Type_Item type, int id, int value, int randomValueRate = 0) : Item(type, id, BigInt(value), randomValueRate) {}
    /// From a design table's (kind, id, amount), each truncated.
    explicit Item(Vec3 itemValue, int randomValueRate = 0);

    Type_Item Type() const { return _type; }
    /// The row in the kind's own table; 0 for a currency.
    int ID() const { return _id; }
    const BigInt& Value() const { return _value; }
    /// Travels with a loot entry and changes no amount.
    int RandomValueRate() const { return _randomValueRate; }
    /// For equipment only.
    Type_EquipmentGrade EquipmentGrade() const;

    void Set(Type_Item type, int id, BigInt value, int randomValueRate = 0);
    void SetValue(const BigInt& value) { _value = value; }
    void AddValue(const BigInt& value) { _value += value; }
    void MinusValue(const BigInt& value) { _value -= value; }
    std::shared_ptr<Item> Copy() const { return std::make_shared<Item>(*this); }

private:
    Type_Item _type;
    int _id;
    BigInt _value;
    int _randomValueRate;
};
