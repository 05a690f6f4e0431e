#pragma once

#include <string>

#include "engine/DateTime.h"

/// A count that recharges on server time. Nothing ticks it: reading it brings it up to date.
class RemaningTimeChecker {
public:
    /// One-shot: the value turns from 0 to 1 when the seconds have run out.
    explicit RemaningTimeChecker(int leftSecond);
    /// A one-shot timer that had `leftSecond` left at `dateTime`.
    RemaningTimeChecker(int leftSecond, DateTime dateTime);
    RemaningTimeChecker(int value, int maxCount, int intervalValue, int intervalSecond, int leftSecond);

    int Value() const;
    /// Seconds until the next rise.
    int RemainingTime() const;
    int MaxValue() const { return _maxValue; }
    int IntervalSecond() const { return _intervalSecond; }
    int IntervalValue() const { return _intervalValue; }
    int PreValue() const { return _preValue; }
    /// When the timer was last brought up to date, in UTC, as DateTime::TryParse reads it.
    std::string LeftChargeDateTime() const { return _leftChargeDateTime.ToString(); }

    /// Restarts the countdown.
    void SetRemainingTime(int second);
    void SetValue(int value) { _value = value; }
    void SetMax(int max);
    void SetPreHeart(int pre) { _preValue = pre; }
    /// Spends one, if there is one.
    void SpandValue();
    /// The copy counts its seconds from now.
    RemaningTimeChecker Copy() const;

private:
    void UpdateValueCountAndLeftSeconds() const;

    mutable int _value = 0;
    int _maxValue = 1;
    /// 0 or less for a one-shot timer.
    int _intervalSecond = 0;
    int _intervalValue = 1;
    /// As of `_leftChargeDateTime`.
    mutable int _leftChargeSecond = 0;
    /// A spare number kept for the owner.
    int _preValue = 0;
    mutable DateTime _leftChargeDateTime;
};
