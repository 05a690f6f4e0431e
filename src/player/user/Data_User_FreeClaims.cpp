// The day's free draws and free shop products, each with a wait between two claims.

#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "player/save/FreeProducts.h"

namespace {

bool IsClaimReady(const std::vector<int>& counts, const std::vector<RemaningTimeChecker>& waits, int index) {
    const int* count = ElementAt(counts, index);
    // Only counts is checked against the index, so waits must be at least as long. LoadFreeClaims
    // ensures this by filling both in the same loop. A claim needs both a count left and a wait
    // whose value is 1.
    return count && *count > 0 && waits[index].Value() == 1;
}

/// Uses one free claim and starts the wait for the next.
void UseClaim(int& count, RemaningTimeChecker& wait, int seconds, auto& saved) {
    // The floor keeps the count from turning negative when the caller has not checked that a claim
    // is left.
    count = std::max(count - 1, 0);
    wait.SetValue(0);
    wait.SetRemainingTime(seconds);
    saved.Count = count;
    saved.LeftSecond = seconds;
    // Read after SetRemainingTime has started the new wait. ResumeWait later measures the elapsed
    // time from this moment against LeftSecond, so the two belong together.
    saved.SaveLocalTime = wait.LeftChargeDateTime();
}

}  // namespace

bool Data_User::IsFreeGachaPlay(Type_Gacha type) const {
    return IsClaimReady(_freeGachaCount, _freeGachaDelaySeconds, ToIndex(type));
}

void Data_User::FreeGachaPlay(Type_Gacha type) {
    if (!IsFreeGachaPlay(type)) return;
    // The same index serves the live lists and the save entry, because the former were filled from
    // the latter in order.
    const int index = ToIndex(type);
    UseClaim(_freeGachaCount[index], _freeGachaDelaySeconds[index], GameDefine::FreeGachaDelaySecond,
             _saveData->FreeGachaInfos[index]);
    Save();
}

void Data_User::ResetFreeGachPlay() {
    // Only the counts are restored; a wait that is still running goes on.
    std::ranges::fill(_freeGachaCount, GameDefine::FreeGachaMaxCount);
    for (auto& saved : _saveData->FreeGachaInfos) saved.Count = GameDefine::FreeGachaMaxCount;
    Save();
}

bool Data_User::IsFreeShopProductReady(const Table::Shop& row) const {
    return IsClaimReady(_freePurchaseCount, _freePurchaseDelaySeconds, FreeProducts::SlotOf(row));
}

void Data_User::GetFreeShopProduct(const Table::Shop& row) {
    const int slot = FreeProducts::SlotOf(row);
    // A row that is not a free product has no element here and is ignored.
    if (!ElementAt(_freePurchaseCount, slot)) return;
    UseClaim(_freePurchaseCount[slot], _freePurchaseDelaySeconds[slot], row.purchase_delay,
             _saveData->FreePurchaseInfos[slot]);
    Save();
}

void Data_User::ResetFreeShopProduct() {
    for (const auto& row : Table::Shop::Entities()) {
        const int slot = FreeProducts::SlotOf(row);
        // The loop visits the whole shop table, and this test picks out the rows that have a free
        // slot. Each gets back its own purchase_count, in the live list and the save alike.
        if (int* count = ElementAt(_freePurchaseCount, slot)) {
            *count = _saveData->FreePurchaseInfos[slot].Count = row.purchase_count;
        }
    }
    Save();
}
