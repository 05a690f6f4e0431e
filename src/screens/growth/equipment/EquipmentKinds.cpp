/*
 * Translates between sub tabs and equipment kinds, and builds the texts that name an item.
 */
#include "screens/growth/equipment/EquipmentKinds.h"

#include "engine/Numbers.h"
#include "rules/Data_Equipment.h"
#include "screens/growth/shared/LargestKind.h"
#include "tables/Equipment.h"
#include "ui/base/Screen.h"
#include "ui/common/ItemLook.h"

// The subtraction needs the sub tabs from Sword to Ring to be consecutive and in the order of
// Type_Equipment.
Type_Equipment EquipmentTypeOf(Type_SubTap tap, Type_Equipment otherwise) {
    if (tap < Type_SubTap::Inventory_Sword || tap > Type_SubTap::Inventory_Ring) return otherwise;
    return static_cast<Type_Equipment>(ToIndex(tap) - ToIndex(Type_SubTap::Inventory_Sword));
}

int LargestEquipmentKind() { return LargestKind<Table::Equipment>(); }

std::string ToText(Type_EquipmentGrade grade) {
    // Grade texts must have consecutive ids in enum order.
    return TextManager::GetText(TextManager::Text_FirstEquipmentGrade + ToIndex(grade));
}

std::string EquipmentName(const Data_Equipment& item) {
    // The reverse of EquipmentTypeOf, to borrow the sub tab's text as the kind's name.
    const auto tap = static_cast<Type_SubTap>(ToIndex(Type_SubTap::Inventory_Sword) + ToIndex(item.Type()));
    return Format("{0} {1} {2}", ToText(item.Grade()), ToText(tap),
                  ItemLook::Of(Type_Item::Equipment, item.ID()).subGrade);
}
