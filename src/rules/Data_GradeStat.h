#pragma once

#include <string>

#include "engine/Geometry.h"
#include "frame/define/Enums.h"

/// One grade option: a random bonus stat.
class Data_GradeStat {
public:
    /// Type_Stat::Max until the first roll.
    Type_Stat Stat() const { return _stat; }
    int Value() const { return _value; }
    /// The quality, from 1 to 5; 0 until the first roll.
    int Level() const { return _level; }
    bool IsLock() const { return _isLock; }
    Color ValueColor() const { return GetValueColor(_level); }
    static Color GetValueColor(int level);
    std::string GetValueString() const;

    void Set(Type_Stat stat, int level, int value, bool lockValue);
    /// Rolls the option anew, locked or not.
    void ChangeValue();
    void ChangeLock() { _isLock = !_isLock; }

private:
    Type_Stat _stat = Type_Stat::Max;
    int _value = 0;
    int _level = 0;
    bool _isLock = false;
};
