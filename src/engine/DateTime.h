#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CalendarTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// An instant in UTC, or a local wall-clock reading made by ToLocal(). The default is the start of year 1.
class DateTime {
public:
    DateTime() = default;
    /// Clamps to the years 1 to 9999.
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromCalendar(const CalendarTime& time);
    /// Reads exactly "yyyy/MM/dd HH:mm:ss".
    static std::optional<DateTime> TryParse(std::string_view text);

    int64_t UnixMilliseconds() const { return _milliseconds; }
    CalendarTime Calendar() const;
    bool IsSameDate(DateTime other) const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    /// The reading of the device's wall clock at this instant.
    DateTime ToLocal() const;

    /// Replaces yyyy, MM, dd, HH, hh (12-hour clock), mm and ss in the pattern.
    std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t Earliest = -62'135'596'800'000;
    static constexpr int64_t Latest = 253'402'300'799'999;

    int64_t _milliseconds = Earliest;
};
