/*
 * Keeps a count, the seconds left until its next rise, and the server time at which both were
 * true. Value(), RemainingTime() and SpandValue() first work out what the time since then has
 * added, then move that time stamp forward. A full count is left alone, so its time stamp grows
 * old until a spend restarts the countdown.
 */
#include "frame/time/RemaningTimeChecker.h"

#include "engine/Numbers.h"
#include "frame/GameUtil.h"

RemaningTimeChecker::RemaningTimeChecker(int leftSecond) : RemaningTimeChecker(leftSecond, GameUtil::ServerTime()) {}

RemaningTimeChecker::RemaningTimeChecker(int leftSecond, DateTime dateTime)
    : _leftChargeSecond(leftSecond), _leftChargeDateTime(dateTime) {}

RemaningTimeChecker::RemaningTimeChecker(int value, int maxCount, int intervalValue, int intervalSecond, int leftSecond)
    : _value(value),
      _maxValue(maxCount),
      _intervalSecond(intervalSecond),
      _intervalValue(intervalValue),
      _leftChargeSecond(leftSecond),
      _leftChargeDateTime(GameUtil::ServerTime()) {}

int RemaningTimeChecker::Value() const {
    UpdateValueCountAndLeftSeconds();
    return _value;
}

int RemaningTimeChecker::RemainingTime() const {
    UpdateValueCountAndLeftSeconds();
    return _leftChargeSecond;
}

void RemaningTimeChecker::SetRemainingTime(int second) {
    _leftChargeSecond = second;
    _leftChargeDateTime = GameUtil::ServerTime();
}

void RemaningTimeChecker::SetMax(int max) {
    if (max > 0) _maxValue = max;
}

void RemaningTimeChecker::SpandValue() {
    if (Value() == 0) return;
    const bool wasFull = _value == _maxValue;
    --_value;
    // Without this restart, the whole time spent at the maximum would count toward the next rise.
    if (wasFull) SetRemainingTime(_intervalSecond);
}

RemaningTimeChecker RemaningTimeChecker::Copy() const {
    return {_value, _maxValue, _intervalValue, _intervalSecond, _leftChargeSecond};
}

void RemaningTimeChecker::UpdateValueCountAndLeftSeconds() const {
    if (_value >= _maxValue) return;
    const DateTime now = GameUtil::ServerTime();
    const int64_t elapsed = TruncToInt(now.SecondsSince(_leftChargeDateTime));
    // The time stamp stays put here, so parts of a second add up over frequent reads.
    if (elapsed < 1) return;

    int64_t value = _value;
    if (_leftChargeSecond > elapsed) {
        _leftChargeSecond -= static_cast<int>(elapsed);
    } else {
        value += _intervalValue;
        if (_intervalSecond > 0) {
            // With 10 seconds left, an interval of 60 and 135 elapsed, the first rise leaves a
            // rest of 125. That gives two more rises and leaves 60 - 5 = 55 seconds.
            const int64_t rest = elapsed - _leftChargeSecond;
            value += rest / _intervalSecond * _intervalValue;
            _leftChargeSecond = _intervalSecond - static_cast<int>(rest % _intervalSecond);
        }
    }
    if (value >= _maxValue) {
        value = _maxValue;
        // A one-shot timer has an interval of 0, so it ends with 0 seconds left.
        _leftChargeSecond = _intervalSecond;
    }
    _value = static_cast<int>(value);
    _leftChargeDateTime = now;
}
