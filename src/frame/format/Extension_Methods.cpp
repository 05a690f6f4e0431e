#include "frame/format/Extension_Methods.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "frame/GameUtil.h"
#include "frame/text/TextManager.h"

namespace {

constexpr size_t GroupDigits = 4;
constexpr int GroupBase = 10'000;
/// Indexed by the power of 10^4. A rank code starts with that index plus one.
constexpr std::array<std::string_view, 9> Units{"", "만", "억", "조", "경", "해", "자", "양", "구"};
constexpr int HighestRankCode = 999'999'999;
/// Below this many digits a number is written as it is, in either language.
constexpr size_t FirstUnitDigits = 5;

/// English groups digits by three, indexed by the power of 10^3.
constexpr size_t EnglishGroupDigits = 3;
constexpr std::array<std::string_view, 12> EnglishUnits{"",   "K",  "M",  "B",  "T",  "Qa",
                                                        "Qi", "Sx", "Sp", "Oc", "No", "Dc"};

bool InEnglish() { return TextManager::CurrentLanguage() == TextManager::Language::EN; }

int ReadInt(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

/// The digits of a non-negative number, cut at its highest unit.
struct Groups {
    explicit Groups(const BigInt& value)
        : digits(value.ToString()), unit(std::min((digits.size() - 1) / GroupDigits, Units.size() - 1)) {}

    /// Longer than a group only beyond the last unit.
    std::string_view Head() const { return std::string_view(digits).substr(0, digits.size() - unit * GroupDigits); }
    /// The n-th group after the head, counted from 1.
    int Below(size_t n) const {
        return ReadInt(std::string_view(digits).substr(Head().size() + (n - 1) * GroupDigits, GroupDigits));
    }

    std::string digits;
    size_t unit;
};

std::string ShortForm(std::string_view head, size_t unit, int second) {
    if (second == 0) return fmt::format("{}{}", head, Units[unit]);
    return fmt::format("{}{} {}{}", head, Units[unit], second, Units[unit - 1]);
}

/// The highest group of three and, as decimals, the `decimalGroups` after it: "10.536K". Without `keepZeros` the
/// zeros at the end of the decimals go, and the point with them: "10K" and "10.5K".
std::string EnglishForm(const std::string& digits, size_t decimalGroups, bool keepZeros) {
    if (digits.size() < FirstUnitDigits) return digits;
    const size_t unit = std::min((digits.size() - 1) / EnglishGroupDigits, EnglishUnits.size() - 1);
    const size_t headDigits = digits.size() - unit * EnglishGroupDigits;
    std::string decimals = digits.substr(headDigits, decimalGroups * EnglishGroupDigits);
    if (!keepZeros) decimals.erase(decimals.find_last_not_of('0') + 1);
    return fmt::format("{}{}{}{}", std::string_view(digits).substr(0, headDigits), decimals.empty() ? "" : ".",
                       decimals, EnglishUnits[unit]);
}

std::string FixedPercent(float percent, int decimals) {
    // Rounded here because the formatter sends halves to the even digit.
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}%", std::round(static_cast<double>(percent) * scale) / scale, decimals);
}

}  // namespace

std::string ToStringNumber(const BigInt& value) {
    if (value < 0) return "-" + ToStringNumber(-value);
    if (InEnglish()) return EnglishForm(value.ToString(), 1, false);
    const Groups groups(value);
    return ShortForm(groups.Head(), groups.unit, groups.unit == 0 ? 0 : groups.Below(1));
}

std::string ToFullStringNumber(const BigInt& value) {
    constexpr size_t FirstLongUnit = 3;
    if (value < 0) return "-" + ToFullStringNumber(-value);
    const Groups groups(value);
    if (groups.unit < FirstLongUnit) return ToStringNumber(value);
    if (InEnglish()) return EnglishForm(groups.digits, 2, true);
    return fmt::format("{}{} {}{} {}{}", groups.Head(), Units[groups.unit], groups.Below(1), Units[groups.unit - 1],
                       groups.Below(2), Units[groups.unit - 2]);
}

int ToRankInt(const BigInt& score) {
    const Groups groups(std::max(score, BigInt()));
    if (groups.Head().size() > GroupDigits) return HighestRankCode;
    const int code = (static_cast<int>(groups.unit) + 1) * GroupBase + ReadInt(groups.Head());
    return groups.unit == 0 ? code : code * GroupBase + groups.Below(1);
}

// Below 10^4 a code is 1 and the score's four digits; above, its unit plus one, then its highest group, which is not 0,
// and the group below.
bool IsRankCode(int code) {
    if (code >= GroupBase && code < 2 * GroupBase) return true;
    const int unit = code / (GroupBase * GroupBase) - 1;
    return unit >= 1 && unit < std::ssize(Units) && code / GroupBase % GroupBase > 0;
}

std::string ToRankStringToNumberString(std::string_view code) {
    if (code.empty() || code.find_first_not_of("0123456789") != std::string_view::npos || code[0] == '0') return "0";
    const size_t unit = code[0] - '1';
    if (code.size() != 1 + GroupDigits * (unit == 0 ? 1 : 2)) return "0";
    if (InEnglish()) {
        // The lowest score of the code.
        const std::string head = std::to_string(ReadInt(code.substr(1, GroupDigits)));
        if (unit == 0) return head;
        return EnglishForm(
            head + std::string(code.substr(1 + GroupDigits)) + std::string((unit - 1) * GroupDigits, '0'), 1, false);
    }
    return ShortForm(std::to_string(ReadInt(code.substr(1, GroupDigits))), unit, ReadInt(code.substr(1 + GroupDigits)));
}

std::string ToRateCPrecentString(int64_t value) { return FixedPercent(static_cast<float>(value) * 0.1f, 1); }

std::string ToRateMPrecentString(int64_t value) { return FixedPercent(static_cast<float>(value) * 0.01f, 2); }

std::string GachaToPrecentString(int value) { return FixedPercent(static_cast<float>(value) * 0.0001f, 4); }

std::string TenThousandToPrecentString(int value) {
    return fmt::format("{}%", FloorToInt(static_cast<float>(value) * 0.01f));
}

std::string ToPrecentString(float value) { return fmt::format("{}%", FloorToInt(value * 100.0f)); }

int ToPrecentInt(float value) { return FloorToInt(value * 0.1f); }

std::string ToOneDecimal(float value) {
    // Scaling in single precision lifts a half that is stored just too low, such as 8.45, to the exact half.
    return fmt::format("{:.1f}", static_cast<double>(std::round(value * 10)) / 10);
}

std::string ToTimeText(int seconds) {
    constexpr int Hour = 3600;
    return seconds < Hour ? GameUtil::ToTimeString_Type1(seconds) : GameUtil::ToTimeString_Type2(seconds);
}
