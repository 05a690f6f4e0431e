/*
 * Builds a costume from its table row and reports how close the player is to buying it. The
 * constructor turns the row's number pairs into stats and its triples into prices; afterwards only
 * the own, equip and show flags change.
 */
#include "rules/Data_Costume.h"

#include <algorithm>

#include "rules/IPlayerRecord.h"
#include "rules/Item.h"
#include "tables/Costume.h"

Data_Costume::Data_Costume(const Table::Costume& row, bool own, bool equip)
    : _row(row), _isShow(row.purchase_info.has_value()), _isEquip(equip) {
    // x names the stat and y its value, so (2, 150) sets stat 2 to 150.
    for (Vec2 bonus : row.own_stat) _stat.SetStat(static_cast<Type_Stat>(TruncToInt(bonus.x)), TruncToLong(bonus.y));
    if (row.purchase_info) {
        for (Vec3 price : *row.purchase_info) _purchaseInfos.push_back(std::make_shared<Item>(price));
    }
    SetOwn(own);
}

int Data_Costume::ID() const { return _row.Index; }
Type_Costume Data_Costume::Type() const { return static_cast<Type_Costume>(_row.type); }
const std::string& Data_Costume::IconName() const { return _row.icon_name; }
const std::string& Data_Costume::ResourceName() const { return _row.resource_name; }
const std::string& Data_Costume::Sub_ResourceName() const { return _row.sub_resource_name; }
const std::string& Data_Costume::ProfilePhotoName() const { return _row.profile; }
bool Data_Costume::IsHairOff() const { return _row.hair_off; }

float Data_Costume::PurchaseProgress(const IPlayerRecord& player) const {
    float sum = 0;
    for (const auto& price : _purchaseInfos) {
        const BigInt owned = player.GetItemValue(price->Type(), price->ID());
        // Each share stops at 1, so a surplus of one price can't make up for another: 50 of 100
        // and 300 of 200 give (0.5 + 1) / 2 = 0.75.
        if (owned > 0) sum += std::min(owned.ToFloat() / price->Value().ToFloat(), 1.0f);
    }
    // Without prices the sum stays 0, which avoids a division by zero.
    return sum > 0 ? sum / static_cast<float>(_purchaseInfos.size()) : 0;
}

void Data_Costume::SetOwn(bool own) {
    _isOwn = own;
    if (own) _isShow = true;
}
