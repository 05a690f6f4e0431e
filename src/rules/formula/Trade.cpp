/*
 * Prices item trades: the item paid selects a row of costs, and the item wanted selects the
 * column. The amount received depends on the wanted item alone.
 */
#include "rules/GameFormula.h"

namespace {

using enum Type_Item;

bool IsDungeonTicket(Type_Item item) {
    return item == Ticket_Gold || item == Ticket_Dice || item == Ticket_UpgradeStone || item == Ticket_Meat;
}

constexpr int DefaultCost = 100;

/// What one currency pays for each kind of goods.
struct Costs {
    int diamond = DefaultCost;
    int dungeonTicket = DefaultCost;
    int darkArmoryTicket = DefaultCost;
};

// Columns a row does not name keep DefaultCost, so paying skill books for a dark armory ticket
// costs 100. The initialisers must follow the member order of Costs.
Costs CostsIn(Type_Item currency) {
    if (currency == Diamond) return {.dungeonTicket = 5000, .darkArmoryTicket = 10'000};
    if (currency == SkillBook || currency == PetSoul) return {.diamond = 500, .dungeonTicket = 50};
    if (IsDungeonTicket(currency)) return {.diamond = 10, .dungeonTicket = 2, .darkArmoryTicket = 5};
    if (currency == Ticket_DarkArmory) return {.diamond = 5, .dungeonTicket = 1};
    return {};
}

}  // namespace

int GameFormula::GetTradeCost(Type_Item fromItem, Type_Item toItem) {
    const Costs costs = CostsIn(fromItem);
    if (toItem == Diamond) return costs.diamond;
    if (IsDungeonTicket(toItem)) return costs.dungeonTicket;
    // Goods outside the three columns cost DefaultCost in whichever currency is paid.
    return toItem == Ticket_DarkArmory ? costs.darkArmoryTicket : DefaultCost;
}

int GameFormula::GetTradeAmount(Type_Item toItem) {
    constexpr int DiamondsPerTrade = 5000;
    return toItem == Diamond ? DiamondsPerTrade : 1;
}
