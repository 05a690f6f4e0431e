#pragma once

#include <cstdint>
#include <string>

#include "engine/BigInt.h"
#include "frame/define/Enums.h"
#include "tables/Forward.h"

/// One sword, shield or ring, owned or not. It keeps its own caps; callers pay and save.
class Data_Equipment {
public:
    explicit Data_Equipment(const Table::Equipment& row) : _row(row) {}

    const Table::Equipment& Table() const { return _row; }
    int ID() const;
    Type_Equipment Type() const;
    Type_EquipmentGrade Grade() const;
    int SubGrade() const;
    /// The stat that Value() raises.
    Type_Stat StatType() const { return StatTypeOf(Type()); }
    static Type_Stat StatTypeOf(Type_Equipment type);
    /// The stat that PowerValue() raises.
    Type_Stat PowerUpStatType() const;
    const std::string& IconName() const;
    const std::string& ResourceName() const;

    int Amount() const { return _amount; }
    bool IsEquip() const { return _isEquip; }
    bool IsNew() const { return _isNew; }
    /// 0 while not owned.
    int Level() const { return _level; }
    /// Levels beyond the cap, which power steps open.
    int AddLevel() const { return _addLevel; }
    int TotalLevel() const { return _level + _addLevel; }
    int Power() const { return _power; }
    /// Each allows one power step beyond the usual cap.
    int OverPower() const { return _overPower; }
    bool IsMaxLevel() const;
    bool IsMaxAddLevel() const { return _addLevel >= MaxAddLevel(); }
    bool IsMaxPower() const;
    bool IsMaxPowerLevel() const;

    int64_t Value() const;
    /// The value after one more level-up.
    int64_t NextValue() const;
    int64_t PowerValue() const;
    int64_t NextPowerValue() const;
    // What it gives from an extra slot.
    int64_t Inbox_Value() const;
    int64_t Inbox_PowerValue() const;
    /// In upgrade stones.
    BigInt UpgradeCost() const;
    /// In anvils.
    BigInt PowerUpCost() const;
    /// In copies of this item.
    BigInt PowerLevelUpCost() const;

    void SetLevel(int level);
    /// The current power sets the cap, so restore the power first.
    void SetAddLevel(int level);
    void SetPower(int power);
    void SetMaxOver(int value);
    void SetAmount(int amount);
    void AddAmount(int amount);
    void MinusAmount(int amount);
    /// The first copy makes the item owned and new.
    void CheckUnlock();
    void LevelUp(int levelup);
    void AddLevelUp(int levelup);
    void SetEquip(bool equip) { _isEquip = equip; }
    void SetCheck() { _isNew = false; }

private:
    int MaxAddLevel() const;
    int64_t ValueAt(int level, int addLevel) const;

    const Table::Equipment& _row;
    int _amount = 0;
    int _level = 0;
    int _addLevel = 0;
    int _power = 0;
    int _overPower = 0;
    bool _isEquip = false;
    bool _isNew = false;
};
