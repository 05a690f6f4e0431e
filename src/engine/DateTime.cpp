/*
 * Converts between a count of milliseconds since the Unix epoch, calendar fields and text. New
 * values are made by FromUnixMilliseconds, which holds them between Earliest and Latest, so
 * arithmetic stops at these limits. The fields carry no time zone: ToLocal returns a shifted
 * instant whose calendar reads as local time.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/Device.h"
#include "engine/Numbers.h"

using namespace std::chrono;

namespace {

year_month_day DateOf(const CalendarTime& time) { return year(time.year) / time.month / time.day; }

}  // namespace

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    DateTime result;
    result._milliseconds = std::clamp(milliseconds, Earliest, Latest);
    return result;
}

DateTime DateTime::FromCalendar(const CalendarTime& time) {
    // Fields are added up without a check, so hour 25 runs into the next day and April 31 becomes
    // May 1. TryParse refuses such fields beforehand.
    const auto instant = sys_days(DateOf(time)) + hours(time.hour) + minutes(time.minute) + seconds(time.second);
    return FromUnixMilliseconds(duration_cast<milliseconds>(instant.time_since_epoch()).count());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    constexpr std::string_view Shape = "0000/00/00 00:00:00";
    // A 0 in the shape stands for any digit, and other characters must match exactly. Lengths must
    // agree too, so a month written as 1 instead of 01 is refused.
    const auto fits = [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    };
    if (!std::equal(text.begin(), text.end(), Shape.begin(), Shape.end(), fits)) return std::nullopt;

    const auto field = [text](size_t start, size_t size) { return std::stoi(std::string(text.substr(start, size))); };
    const CalendarTime time{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
    // The shape lets through year 0000, February 30 and hour 24, which are caught here.
    if (time.year < 1 || !DateOf(time).ok() || time.hour > 23 || time.minute > 59 || time.second > 59) {
        return std::nullopt;
    }
    return FromCalendar(time);
}

CalendarTime DateTime::Calendar() const {
    const sys_time<milliseconds> instant{milliseconds(_milliseconds)};
    // Rounds down, also before 1970: at -1 ms midnight is that of December 31, 1969, and the time
    // comes out as 23:59:59 instead of negative.
    const sys_days midnight = floor<days>(instant);
    const year_month_day date(midnight);
    const int second = static_cast<int>(duration_cast<seconds>(instant - midnight).count());
    // Second 45296 of the day gives 12:34:56.
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

// Compares the days as the two values read, so for the player's day both must have gone through
// ToLocal.
bool DateTime::IsSameDate(DateTime other) const { return DateOf(Calendar()) == DateOf(other.Calendar()); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds the added part to whole milliseconds: 1.0006 seconds add 1001.
    return FromUnixMilliseconds(TruncToLong(static_cast<double>(_milliseconds) + std::round(seconds * 1000)));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_milliseconds - earlier._milliseconds) / 1000;
}

DateTime DateTime::ToLocal() const { return AddSeconds(Device::Current().clock.UtcOffsetSeconds(*this)); }

std::string DateTime::ToString(std::string_view pattern) const {
    const CalendarTime time = Calendar();
    // The formula for hh turns hour 0 into 12, leaves 12 as it is and turns 13 into 1.
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", time.year}, {"MM", time.month}, {"dd", time.day}, {"HH", time.hour}, {"hh", (time.hour + 11) % 12 + 1},
        {"mm", time.minute}, {"ss", time.second}};
    std::string text(pattern);
    for (const auto& [name, value] : fields) {
        // Replaces the first occurrence of each name, padded with zeros to the name's length, so
        // minute 5 becomes 05. Case matters: MM is the month, mm the minute.
        if (const size_t at = text.find(name); at != text.npos) {
            text.replace(at, name.size(), fmt::format("{:0{}}", value, name.size()));
        }
    }
    return text;
}
