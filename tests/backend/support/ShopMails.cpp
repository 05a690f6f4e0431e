/*
 * Builds the mail for a shop row from the shop and text tables, and packs a mail into the script's
 * one-letter arguments.
 */
#include "backend/support/ShopMails.h"

#include "backend/protocol/Names.h"
#include "frame/define/ItemTypes.h"
#include "tables/Shop.h"
#include "tables/Text.h"

namespace backend {

Mail ShopMailOf(int row, bool korean) {
    const int key = Table::Shop::GetEntity(row).item_namekey;
    // A key that has no text gives an empty title, not a failure.
    const auto* text = Table::Text::FindEntity([key](const Table::Text& text) { return text.key == key; });
    return {text ? (korean ? text->ko : text->en) : "", static_cast<int>(Type_Item::ShopBox), row, 1, ShopMail::Days};
}

Json ArgumentsOf(const Mail& mail) {
    return {{"N", mail.title}, {"T", mail.type}, {"I", mail.id}, {"A", mail.amount}, {"E", mail.days}};
}

}  // namespace backend
