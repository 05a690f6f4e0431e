// Gacha levels, purchases and the day's reset.

#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/Data_Gacha.h"
#include "rules/Item.h"
#include "tables/Shop.h"

std::shared_ptr<Data_Gacha> Data_User::GetGachaData(Type_Gacha type) const {
    const auto* gacha = ElementAt(_gachaDatas, type);
    return gacha ? *gacha : nullptr;
}

void Data_User::UpdateGachaInfo(const Data_Gacha& gacha) {
    if (auto* saved = ElementAt(_saveData->GachaInfos, gacha.Type())) {
        saved->Exp = gacha.AccExp();
        saved->LastRewardLevel = gacha.LastRewardLevel();
    }
    Save();
}

// Hands out the level rewards as equipment, then stores the gacha's experience and last rewarded
// level as they stand after the claim. An unknown type gives an empty list.
RecordList<Item> Data_User::GetGachaLevelReward(Type_Gacha type) {
    const auto gacha = GetGachaData(type);
    if (!gacha) return {};
    auto rewards = gacha->GetLevelReward();
    for (const auto& reward : rewards) AddEquipment(reward->ID(), reward->Value().ToInt());
    UpdateGachaInfo(*gacha);
    return rewards;
}

int Data_User::GetResourcePurchaseCount(int row) const {
    // The list holds one entry per purchase, so repeats are the count: ids 3, 5, 3 give 2 for row
    // 3.
    return static_cast<int>(std::ranges::count(ResourcePurchaseIDs(), row));
}

void Data_User::PurchaseShopItem(const Table::Shop& row) {
    // Only rows limited to a single purchase are remembered, and each id is entered once.
    if (row.purchase_count != 1 || Contains(PackagePurchaseIDs(), row.Index)) return;
    _saveData->PackagePurchaseIDs.push_back(row.Index);
    Save();
}

void Data_User::PurchaseShopResourceItem(const Table::Shop& row) {
    _saveData->ResourcePurchaseIDs.push_back(row.Index);
    Save();
}

void Data_User::ResetDay() {
    ResetFreeGachPlay();
    ResetFreeShopProduct();
    ResetCompleteDailyMission();
    ResetAdBuff();
    // Forgetting the CashDaily rows lets PurchaseShopItem() record them again on the new day.
    // Other packages stay, and so do ids that have no shop row.
    std::erase_if(_saveData->PackagePurchaseIDs, [](int id) {
        const auto* row = Table::Shop::TryGetEntity(id);
        return row && row->price_type == ToIndex(Type_ShopPrice::CashDaily);
    });
    // Gives AddEventValue_Pumpkin() its full daily room back.
    _saveData->Event_DayPunkinCount = 0;
    Save();
}
