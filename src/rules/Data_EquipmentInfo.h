#pragma once

#include "frame/define/Enums.h"
#include "rules/Records.h"

/// The collection level that the summed levels of all items of one type reach.
class Data_EquipmentInfo {
public:
    Data_EquipmentInfo(Type_Equipment type, const RecordList<Data_Equipment>& items);

    Type_Equipment Type() const { return _type; }
    bool IsMaxLevel() const { return _isMaxLevel; }
    int CurrentLevel() const { return _currentLevel; }
    int CurrentExpValue() const { return _currentExpValue; }
    int CurrentExpMaxValue() const { return _currentExpMaxValue; }
    float ValueRate() const { return static_cast<float>(_currentExpValue) / static_cast<float>(_currentExpMaxValue); }
    /// The bonus of the level reached.
    int StatValue() const { return _statValue; }

    void UpdateInfo(const RecordList<Data_Equipment>& items);

private:
    Type_Equipment _type;
    bool _isMaxLevel = false;
    int _currentLevel = 0;
    int _currentExpValue = 0;
    int _currentExpMaxValue = 0;
    int _statValue = 0;
};
