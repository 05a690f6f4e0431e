#pragma once

#include <string>

#include "rules/Data_Stat.h"
#include "rules/Records.h"
#include "tables/Forward.h"

class IPlayerRecord;

/// One costume, owned or not.
class Data_Costume {
public:
    Data_Costume(const Table::Costume& row, bool own, bool equip);

    int ID() const;
    Type_Costume Type() const;
    /// What it gives while it is owned, worn or not.
    const Data_Stat& Stat() const { return _stat; }
    const std::string& IconName() const;
    const std::string& ResourceName() const;
    /// A body costume's second model; empty for none.
    const std::string& Sub_ResourceName() const;
    const std::string& ProfilePhotoName() const;
    bool IsHairOff() const;
    /// Listed on the costume screen: it is for sale or has been owned.
    bool IsShow() const { return _isShow; }
    bool IsOwn() const { return _isOwn; }
    bool IsEquip() const { return _isEquip; }
    /// All of them are paid together.
    const RecordList<Item>& PurchaseInfos() const { return _purchaseInfos; }
    /// The share of the price that the player holds: 1 once all of it can be paid.
    float PurchaseProgress(const IPlayerRecord& player) const;

    void SetOwn(bool own);
    void SetEquip(bool equip) { _isEquip = equip; }

private:
    const Table::Costume& _row;
    Data_Stat _stat;
    RecordList<Item> _purchaseInfos;
    bool _isShow = false;
    bool _isOwn = false;
    bool _isEquip = false;
};
