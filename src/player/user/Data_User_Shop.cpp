// Advert buffs, gacha, shop products, game passes and the day's reset.

#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "player/save/FreeProducts.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Gacha.h"
#include "rules/Data_GamePass.h"
#include "rules/Item.h"

namespace {

bool IsClaimReady(const std::vector<int>& counts, const std::vector<RemaningTimeChecker>& waits, int index) {
    const int* count = ElementAt(counts, index);
    return count && *count > 0 && waits[index].Value() == 1;
}

/// Uses one free claim and starts the wait for the next.
void UseClaim(int& count, RemaningTimeChecker& wait, int seconds, auto& saved) {
    count = std::max(count - 1, 0);
    wait.SetValue(0);
    wait.SetRemainingTime(seconds);
    saved.Count = count;
    saved.LeftSecond = seconds;
    saved.SaveLocalTime = wait.LeftChargeDateTime();
}

}  // namespace

bool Data_User::IsEnableAdBuff(Type_ADBuff buff) const {
    const int* uses = ElementAt(AdBuffCount(), buff);
    return uses && buff < Type_ADBuff::Max && *uses > 0;
}

void Data_User::AddADBuffSecond(Type_ADBuff buff, int second) {
    if (IsAdFree() || !IsEnableAdBuff(buff)) return;
    --_saveData->AdBuffCount[ToIndex(buff)];
    int& seconds = _saveData->AdBuffSeconds[ToIndex(buff)];
    seconds = SaturatingAdd(seconds, second);
    Save();
    _abilityData->SetAdBuff(AdBuffSeconds());
}

void Data_User::UpdateAdBuffSeconds(int buff) {
    int* seconds = ElementAt(_saveData->AdBuffSeconds, buff);
    if (IsAdFree() || !seconds || *seconds <= 0) return;
    if (--*seconds == 0) _abilityData->SetAdBuff(AdBuffSeconds());
    Save();
}

void Data_User::ResetAdBuff() {
    if (IsAdFree()) return;
    std::ranges::fill(_saveData->AdBuffCount, GameDefine::AdBuffCount);
    Save();
}

void Data_User::CheckUnlimitedAdBuff() {
    if (IsAdFree()) _abilityData->SetAllAdBuff();
}

std::shared_ptr<Data_Gacha> Data_User::GetGachaData(Type_Gacha type) const {
    const auto* gacha = ElementAt(_gachaDatas, type);
    return gacha ? *gacha : nullptr;
}

bool Data_User::IsFreeGachaPlay(Type_Gacha type) const {
    return IsClaimReady(_freeGachaCount, _freeGachaDelaySeconds, ToIndex(type));
}

void Data_User::FreeGachaPlay(Type_Gacha type) {
    if (!IsFreeGachaPlay(type)) return;
    const int index = ToIndex(type);
    UseClaim(_freeGachaCount[index], _freeGachaDelaySeconds[index], GameDefine::FreeGachaDelaySecond,
             _saveData->FreeGachaInfos[index]);
    Save();
}

void Data_User::ResetFreeGachPlay() {
    std::ranges::fill(_freeGachaCount, GameDefine::FreeGachaMaxCount);
    for (auto& saved : _saveData->FreeGachaInfos) saved.Count = GameDefine::FreeGachaMaxCount;
    Save();
}

void Data_User::UpdateGachaInfo(const Data_Gacha& gacha) {
    if (auto* saved = ElementAt(_saveData->GachaInfos, gacha.Type())) {
        saved->Exp = gacha.AccExp();
        saved->LastRewardLevel = gacha.LastRewardLevel();
    }
    Save();
}

RecordList<Item> Data_User::GetGachaLevelReward(Type_Gacha type) {
    const auto gacha = GetGachaData(type);
    if (!gacha) return {};
    auto rewards = gacha->GetLevelReward();
    for (const auto& reward : rewards) AddEquipment(reward->ID(), reward->Value().ToInt());
    UpdateGachaInfo(*gacha);
    return rewards;
}

int Data_User::GetResourcePurchaseCount(int row) const {
    return static_cast<int>(std::ranges::count(ResourcePurchaseIDs(), row));
}

bool Data_User::IsFreeShopProductReady(const Table::Shop& row) const {
    return IsClaimReady(_freePurchaseCount, _freePurchaseDelaySeconds, FreeProducts::SlotOf(row));
}

void Data_User::PurchaseShopItem(const Table::Shop& row) {
    if (row.purchase_count != 1 || Contains(PackagePurchaseIDs(), row.Index)) return;
    _saveData->PackagePurchaseIDs.push_back(row.Index);
    Save();
}

void Data_User::PurchaseShopResourceItem(const Table::Shop& row) {
    _saveData->ResourcePurchaseIDs.push_back(row.Index);
    Save();
}

void Data_User::GetFreeShopProduct(const Table::Shop& row) {
    const int slot = FreeProducts::SlotOf(row);
    if (!ElementAt(_freePurchaseCount, slot)) return;
    UseClaim(_freePurchaseCount[slot], _freePurchaseDelaySeconds[slot], row.purchase_delay,
             _saveData->FreePurchaseInfos[slot]);
    Save();
}

void Data_User::ResetFreeShopProduct() {
    for (const auto& row : Table::Shop::Entities()) {
        const int slot = FreeProducts::SlotOf(row);
        if (int* count = ElementAt(_freePurchaseCount, slot)) {
            *count = _saveData->FreePurchaseInfos[slot].Count = row.purchase_count;
        }
    }
    Save();
}

void Data_User::Mirror(const Data_GamePass& pass) {
    _saveData->GamePassInfos[ToIndex(pass.Type())] = {pass.NormalRewardIndex(), pass.PassRewardIndex()};
}

void Data_User::SetGamePass_NormalRewardCheck(Type_GamePass type, int index) {
    if (const auto* pass = ElementAt(_gamePassInfos, type)) {
        (*pass)->SetNormalReward(index);
        Mirror(**pass);
        Save();
    }
}

void Data_User::SetGamePass_PassRewardCheck(Type_GamePass type, int index) {
    if (const auto* pass = ElementAt(_gamePassInfos, type)) {
        (*pass)->SetPassReward(index);
        Mirror(**pass);
        Save();
    }
}

void Data_User::SetGamePass_AllReward() {
    for (const auto& pass : _gamePassInfos) {
        const int reached = pass->EnableIndex();
        pass->SetNormalReward(std::max(reached, pass->NormalRewardIndex()));
        if (pass->IsPassEnable()) pass->SetPassReward(std::max(reached, pass->PassRewardIndex()));
        Mirror(*pass);
    }
    Save();
}

void Data_User::ResetDay() {
    ResetFreeGachPlay();
    ResetFreeShopProduct();
    ResetCompleteDailyMission();
    ResetAdBuff();
    std::erase_if(_saveData->PackagePurchaseIDs, [](int id) {
        const auto* row = Table::Shop::TryGetEntity(id);
        return row && row->price_type == ToIndex(Type_ShopPrice::CashDaily);
    });
    _saveData->Event_DayPunkinCount = 0;
    Save();
}
