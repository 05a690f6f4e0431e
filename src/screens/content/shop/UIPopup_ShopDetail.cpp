/*
 * Fills the popup that lists a product's contents. SetData turns the shop row into a list of items
 * and hands them in order to the line widgets already in the layout; each line then writes its own
 * name and, for a costume, its stats.
 */
#include "screens/content/shop/UIPopup_ShopDetail.h"

#include "rules/Data_Costume.h"
#include "rules/GameUtil_StatText.h"
#include "tables/Shop.h"
#include "ui/base/Screen.h"

namespace {

std::string NameOf(Type_Item type) {
    // Advert removal has no name of its own, so its line says what it does.
    if (type == Type_Item::AdRemove) return TextManager::GetText(TextManager::Text_ShopAdRemoveEffect);
    return type == Type_Item::Costume ? TextManager::GetText(TextManager::Text_OwnEffect) : ToText(type);
}

}  // namespace

void UIPopup_ShoDetail_OpenButton::OnClickImpl() {
    if (_shopID >= 0) OpenPopup(PopupName::UIPopup_ShopDetail, _shopID);
}

void UIPopup_ShopDetail_Info::Set(const Item& item) {
    _item->Set(item);
    _title->SetText(NameOf(item.Type()));
    // Cleared first, since the return below and a costume with fewer than two raised stats would
    // otherwise leave old texts.
    for (Label* label : {_stat1Name, _stat1Value, _stat2Name, _stat2Value}) label->SetText("");
    const auto& costumes = UserData()->Costumes();
    if (item.Type() != Type_Item::Costume || item.ID() < 0 || item.ID() >= std::ssize(costumes)) return;

    const std::array lines{std::pair{_stat1Name, _stat1Value}, std::pair{_stat2Name, _stat2Value}};
    auto line = lines.begin();
    for (int index = 0; index < Data_Stat::Count && line != lines.end(); ++index) {
        const auto stat = static_cast<Type_Stat>(index);
        const int64_t value = costumes[item.ID()]->Stat().GetStat(stat);
        // Skipped stats use up no line: with values 5, 0, 3 and 1, the two lines show 5 and 3.
        if (value <= 0) continue;
        line->first->SetText(ToText(stat));
        line->second->SetText("+" + GameUtil::ToStatValueString(stat, value));
        ++line;
    }
}

void UIPopup_ShopDetail::SetData(const std::any& data) {
    const Table::Shop& row = Table::Shop::GetEntity(std::any_cast<int>(data));
    std::vector<Item> contents(row.product.begin(), row.product.end());
    // Mileage is no part of the product list, so it is added as a last entry.
    if (row.mileage > 0) contents.emplace_back(Type_Item::Mileage, 0, row.mileage);

    int count = 0;
    for (UIPopup_ShopDetail_Info* line : FindAll<UIPopup_ShopDetail_Info>(this)) {
        const bool used = count < std::ssize(contents);
        line->SetActive(used);
        if (used) line->Set(contents[count++]);
    }
    // Two products plus mileage on four lines give 3. Entries beyond the last line are dropped and
    // not counted.
    Write_count(count);
    _title->SetTextId(row.item_namekey);
}
