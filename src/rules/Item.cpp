/*
 * Builds items from typed values, decimal text or a table's vector, with the constructors ending
 * in the one that fills the fields.
 */
#include "rules/Item.h"

#include "engine/Numbers.h"
#include "tables/Equipment.h"

Item::Item(Type_Item type, int id, BigInt value, int randomValueRate)
    : _type(type), _id(id), _value(std::move(value)), _randomValueRate(randomValueRate) {}

Item::Item(Type_Item type, int id, std::string_view value, int randomValueRate)
    : Item(type, id, BigInt::Parse(value), randomValueRate) {}

Item::Item(Vec3 itemValue, int randomValueRate)
    : Item(static_cast<Type_Item>(TruncToInt(itemValue.x)), TruncToInt(itemValue.y), TruncToInt(itemValue.z),
           randomValueRate) {}

Type_EquipmentGrade Item::EquipmentGrade() const {
    // Looks the id up in the equipment table without checking the item's type.
    return static_cast<Type_EquipmentGrade>(Table::Equipment::GetEntity(_id).grade);
}

// Replaces the whole item, so leaving out randomValueRate resets it to 0.
void Item::Set(Type_Item type, int id, BigInt value, int randomValueRate) {
    *this = Item(type, id, std::move(value), randomValueRate);
}
