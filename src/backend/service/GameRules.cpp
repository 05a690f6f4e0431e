#include "backend/service/GameRules.h"

#include <algorithm>

#include "backend/protocol/Names.h"
#include "frame/define/ItemTypes.h"
#include "frame/format/Extension_Methods.h"
#include "frame/text/BadWords.h"
#include "tables/Shop.h"
#include "tables/Stage.h"
#include "tables/Text.h"

namespace backend {
namespace {

/// The shop grants these by mail; the others are paid for in the game and granted there.
bool IsGrantedByMail(const Table::Shop& row) {
    const auto price = static_cast<Type_ShopPrice>(row.price_type);
    return price == Type_ShopPrice::Free || price == Type_ShopPrice::Cash || price == Type_ShopPrice::CashDaily;
}

/// A key without a text names nothing, which the game sends as it stands.
std::set<std::string, std::less<>> NamesOf(int key) {
    std::set<std::string, std::less<>> names;
    for (const Table::Text& text : Table::Text::Entities()) {
        if (text.key == key) names.insert({text.ko, text.en});
    }
    if (names.empty()) names.insert("");
    return names;
}

}  // namespace

GameRules GameRules::FromTables() {
    GameRules rules;
    rules._stages = Table::Stage::CountEntities();
    for (const Table::Shop& row : Table::Shop::Entities()) {
        if (!IsGrantedByMail(row)) continue;
        const bool resource = static_cast<Type_ShopProduct>(row.product_type) == Type_ShopProduct::Resource;
        rules._products.emplace(row.Index, Product{row.item_namekey, NamesOf(row.item_namekey), resource});
    }
    return rules;
}

bool GameRules::IsShopMail(const Mail& mail, std::span<const Table::TextOverride> patched) const {
    const auto product = _products.find(mail.id);
    if (mail.type != static_cast<int>(Type_Item::ShopBox) || mail.amount != 1 || mail.days != ShopMail::Days ||
        product == _products.end()) {
        return false;
    }
    const Product& row = product->second;
    const auto isName = [&](std::string_view title) {
        return row.names.contains(title) || std::ranges::any_of(patched, [&](const Table::TextOverride& text) {
                   return text.key == row.nameKey && (text.ko == title || text.en == title);
               });
    };
    const std::string_view title = mail.title, mark = ShopMail::FirstPurchaseMark;
    return isName(title) ||
           (row.resource && title.ends_with(mark) && isName(title.substr(0, title.size() - mark.size())));
}

bool GameRules::IsReachable(std::string_view board, int value) const {
    if (value < 0) return true;
    // A first clear scores the stage's number, counted from 1.
    if (board == Board::Stage) return value <= _stages;
    // Damage and pumpkins grow with the hero without end, but are sent as rank codes.
    if (board == Board::WorldBoss || board == Board::Event) return IsRankCode(value);
    return true;
}

bool GameRules::IsNickname(std::string_view name) { return HasNicknameShape(name) && !ContainsBadWord(name); }

}  // namespace backend
