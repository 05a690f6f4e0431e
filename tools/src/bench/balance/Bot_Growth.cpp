// What the bot does with the growth that the late game opens.

#include <algorithm>
#include <array>

#include "bench/balance/Bot.h"
#include "frame/bus/MessageManager.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Costume.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_InventoryInbox.h"
#include "rules/GameFormula.h"
#include "rules/Item.h"
#include "tables/EventTrade.h"
#include "tables/PvPTrade.h"
#include "tables/StageDarkArmory.h"
#include "tables/StageWorldBoss.h"

using enum MessageID;

namespace {

/// An awakening stat, and how much dearer than its price the player takes it to be.
struct Awakening {
    Type_Stat stat;
    // Multiplies the stone price in Awaken before stats are compared. At weight 2, a level that
    // costs 10 stones ranks like one that costs 20 at weight 1.
    double weight;
};

// The order settles ties: Awaken replaces its choice only for a strictly lower weighted price, so
// of two equal stats the earlier one is bought.
constexpr std::array Awakenings{
    Awakening{Type_Stat::AddAttack, 1},     Awakening{Type_Stat::AddHP, 2},
    Awakening{Type_Stat::CriticalValue, 3}, Awakening{Type_Stat::AddAttackSpeed, 2},
    Awakening{Type_Stat::AddGold, 3},       Awakening{Type_Stat::AddUpgradeStone, 3},
    Awakening{Type_Stat::AddExp, 4},        Awakening{Type_Stat::AddHPRecovery, 6},
    Awakening{Type_Stat::AddMoveSpeed, 6},
};

/// What the event and arena shops are worth to a player who wants to grow: the first item is bought first.
constexpr std::array Wanted{Type_Item::AwakeningStone,      Type_Item::Ticket_WorldBoss,
                            Type_Item::Ticket_DarkArmory,   Type_Item::Ticket_DungeonNest,
                            Type_Item::SkillBook,           Type_Item::PetSoul,
                            Type_Item::Ticket_UpgradeStone, Type_Item::Ticket_Dice,
                            Type_Item::Ticket_Gold,         Type_Item::Diamond};

int WorldBossStage() { return Table::StageWorldBoss::GetEntity(0).lock_stage_index; }
int DarkArmoryStage() { return Table::StageDarkArmory::GetEntity(0).lock_stage_index; }

}  // namespace

// Buys one level at a time and chooses afresh before each, because a purchase changes the level
// from which the next price is worked out. The bound of 100 ends the call even if a request leaves
// levels and stones as they were.
void Bot::Awaken() {
    Data_User& user = _driver.User();
    const Data_Ability& ability = *user.AbilityData();
    for (int purchase = 0; purchase < 100; ++purchase) {
        const Awakening* best = nullptr;
        double bestPrice = 0;
        for (const Awakening& awakening : Awakenings) {
            const int level = ability.GetAwakeningStatLevel(awakening.stat);
            if (level >= GameFormula::GetAwakeningStatMaxLevel(awakening.stat)) continue;
            // This weighted price serves only for ranking. The unweighted cost is worked out again
            // below for the balance check and the request.
            const double price =
                GameFormula::GetAwakeningStatUpgradeCostByLevel(awakening.stat, level + 1, 1).ToDouble() *
                awakening.weight;
            if (!best || price < bestPrice) best = &awakening, bestPrice = price;
        }
        // No candidate is left when each listed stat is at its maximum level.
        if (!best) return;
        const BigInt cost = GameFormula::GetAwakeningStatUpgradeCostByLevel(
            best->stat, ability.GetAwakeningStatLevel(best->stat) + 1, 1);
        // Stops instead of falling back to a cheaper stat, so stones are kept for the preferred
        // one. With attack at 10 stones (weight 1) and HP at 6 (weight 2, ranked as 12), a player
        // holding 8 buys nothing.
        if (cost > user.GetItemValue(Type_Item::AwakeningStone)) return;
        MessageManager::SendMessage<Call_Battle_LevelUpAwakening>({.Stat = best->stat, .Multiple = 1, .Cost = cost});
    }
}

// Fills the groups in order, taking one to its maximum before the next. The first group that is
// still locked, or a roll that can't be paid for, ends the whole call, so dice are not spent on a
// later group instead.
void Bot::RollDice() {
    Data_User& user = _driver.User();
    const Data_DicePower& dice = *user.DicePowerData();
    for (int group = 0; group < GameDefine::MaxDicePowerSlot; ++group) {
        if (user.Level() < GameFormula::GetDicePowerLockLevel(group)) return;
        for (int roll = 0; roll < GameDefine::MaxDicePowerCount && !dice.IsMaxLevel(group); ++roll) {
            // The cost depends on the group's current count, so it is read again before each roll.
            if (user.GetItemValue(Type_Item::Dice) < GameFormula::GetDicePowerCost(group, dice.GetCount(group))) {
                return;
            }
            MessageManager::SendMessage<Call_DicePower_StatUpdate>(group);
        }
    }
}

void Bot::BuyCostumes() {
    Data_User& user = _driver.User();
    for (const auto& costume : user.Costumes()) {
        // Passes over costumes that are owned already, not on show, or without any purchase
        // condition to meet.
        if (costume->IsOwn() || !costume->IsShow() || costume->PurchaseInfos().empty()) continue;
        // A progress of 1 is the threshold at which the purchase is requested; anything below it
        // waits for a later call.
        if (costume->PurchaseProgress(user) < 1) continue;
        Send<Call_Costume_Purchase>(costume);
    }
}

void Bot::LevelArtifacts() {
    for (const auto& artifact : _driver.User().Artifacts()) {
        // Amount and maximum level are read again before each request. The limit of 50 keeps the
        // loop finite if a request changes neither.
        for (int attempt = 0; attempt < 50 && artifact->Amount() > 0 && !artifact->IsMaxLevel(); ++attempt) {
            Send<Call_Artifact_LevelUp>(artifact);
        }
    }
}

// Handles the slots one after another: unlock if possible, then fill with the best free item. An
// item placed in one slot counts as taken when the next is looked at.
void Bot::FillExtraSlots() {
    Data_User& user = _driver.User();
    for (const auto& slot : user.InboxEquipments()) {
        if (slot->Lock()) {
            // Level and diamonds are checked per slot, so one that can't be opened yet doesn't
            // keep later slots from being tried.
            if (user.Level() < slot->LimitLevel() ||
                user.GetItemValue(Type_Item::Diamond) < BigInt(slot->UnlockCost())) {
                continue;
            }
            Send<Call_Inventory_Inbox_Unlock>(slot);
        }
        // The lock is read again after the request, so a slot that has just opened is filled in
        // the same pass and one that stayed shut is skipped.
        if (slot->Lock()) continue;
        // The best item of any kind that is neither worn nor in another slot.
        std::shared_ptr<Data_Equipment> best;
        for (const auto& item : user.Equipments()) {
            if (item->Level() == 0 || item->IsEquip()) continue;
            // This slot is searched too, so the item it already holds is not a candidate; it is
            // compared with the best one below.
            const bool placed = std::ranges::any_of(user.InboxEquipments(),
                                                    [&](const auto& other) { return other->Equipment() == item; });
            if (placed) continue;
            if (!best || item->Inbox_Value() > best->Inbox_Value()) best = item;
        }
        // Only a strictly higher value replaces the present item: against a held value of 120, 120
        // changes nothing and 121 is equipped. An empty slot takes whatever was found.
        if (best && (!slot->Equipment() || best->Inbox_Value() > slot->Equipment()->Inbox_Value())) {
            MessageManager::SendMessage<Call_Inventory_Inbox_Equip>({.Inbox = slot, .Equipment = best});
        }
    }
}

// The wanted item is the outer loop, so both shops are searched for it before any currency goes to
// a less wanted one. The shops draw on separate balances, pumpkins and arena tokens.
void Bot::Trade() {
    Data_User& user = _driver.User();
    for (const Type_Item wanted : Wanted) {
        for (const Table::EventTrade& row : Table::EventTrade::Entities()) {
            if (Item(row.item).Type() != wanted) continue;
            // Each condition is tested again before every trade. With 100 pumpkins and a price of
            // 30, three trades leave 10 and the loop ends, provided each takes its price.
            for (int trade = 0; trade < 20 && user.IsEventItemTradeEnable(row) &&
                                user.GetItemValue(Type_Item::Event_Pumpkin) >= BigInt(row.price);
                 ++trade) {
                // The row is bound by reference, so the pointer sent refers to the table's entity
                // and not to a copy local to the loop.
                Send<Call_Event_Halloween_Trade>(&row);
            }
        }
        for (const Table::PvPTrade& row : Table::PvPTrade::Entities()) {
            if (Item(row.item).Type() != wanted) continue;
            for (int trade = 0; trade < 20 && user.GetItemValue(Type_Item::PvPToken) >= BigInt(row.price); ++trade) {
                Send<Call_PvPShop_Trade>(&row);
            }
        }
    }
}

// Asks for one mode at most per call, in a fixed order. True means that a request was sent, not
// that the battle has begun.
bool Bot::EnterBossModes() {
    Data_User& user = _driver.User();
    const int cleared = user.LastClearStageIndex();
    if (cleared >= WorldBossStage() && user.GetItemValue(Type_Item::Ticket_WorldBoss) > 0) {
        Send<Call_Battle_EnterWorldBossCheck>();
        return true;
    }
    if (cleared >= DarkArmoryStage() && user.GetItemValue(Type_Item::Ticket_DarkArmory) > 0) {
        Send<Call_Battle_EnterDarkArmoryCheck>();
        return true;
    }
    // Unlike the two modes above, this one depends on a ticket alone and not on the stage reached.
    if (user.GetItemValue(Type_Item::Ticket_Event) > 0) {
        Send<Call_Battle_EnterEventCheck>();
        return true;
    }
    return false;
}
