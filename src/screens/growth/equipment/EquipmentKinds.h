#pragma once

#include <string>

#include "frame/define/Enums.h"

class Data_Equipment;

/// The sword, shield or ring that a sub tab lists; `otherwise` for every other sub tab.
Type_Equipment EquipmentTypeOf(Type_SubTap tap, Type_Equipment otherwise);
/// The number of items of the kind that has the most.
int LargestEquipmentKind();
std::string ToText(Type_EquipmentGrade grade);
/// "Epic Sword 3★"
std::string EquipmentName(const Data_Equipment& item);
