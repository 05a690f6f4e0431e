#pragma once

#include <vector>

#include "engine/Geometry.h"

class Data_Loot;

namespace GameUtil {

/// Adds a design table's (kind, id, amount, rate) entries, each number truncated.
void AddLootItem(Data_Loot& loot, const std::vector<Vec4>& entries, int randomValueRate);
/// Adds (kind, id, amount) entries that always drop.
void AddBossLootItem(Data_Loot& loot, const std::vector<Vec3>& entries);

}  // namespace GameUtil
