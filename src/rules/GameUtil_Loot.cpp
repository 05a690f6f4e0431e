/*
 * Turns design-table rows into items and hands them to a loot list with their drop rates.
 */
#include "rules/GameUtil_Loot.h"

#include "engine/Numbers.h"
#include "rules/Data_Loot.h"
#include "rules/Item.h"

void GameUtil::AddLootItem(Data_Loot& loot, const std::vector<Vec4>& entries, int randomValueRate) {
    for (const auto& [kind, id, amount, rate] : entries) {
        // One randomValueRate goes into the whole batch, while the drop rate comes from the row.
        loot.AddItem(std::make_shared<Item>(Vec3{kind, id, amount}, randomValueRate), TruncToInt(rate));
    }
}

void GameUtil::AddBossLootItem(Data_Loot& loot, const std::vector<Vec3>& entries) {
    for (Vec3 entry : entries) loot.AddItem(std::make_shared<Item>(entry), Data_Loot::Always);
}
