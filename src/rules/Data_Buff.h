#pragma once

#include <cstdint>

#include "frame/define/Enums.h"

/// A timed change of one stat, on a hero or a monster.
class Data_Buff {
public:
    Data_Buff(Type_Stat statType, int64_t value, float duration)
        : _statType(statType), _value(value), _duration(duration) {}

    void Set(Type_Stat statType, int64_t value, float duration) { *this = {statType, value, duration}; }
    Type_Stat StatType() const { return _statType; }
    bool IsDisable() const { return _duration <= 0; }
    /// 0 once the time is over.
    int64_t GetStat() const { return IsDisable() ? 0 : _value; }
    int64_t GetStat(Type_Stat stat) const { return stat == _statType ? GetStat() : 0; }
    void Update(float deltaTime) {
        if (_duration > 0) _duration -= deltaTime;
    }

private:
    Type_Stat _statType;
    int64_t _value;
    /// Seconds left.
    float _duration;
};
