#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/BigInt.h"

// Large numbers are shown in the manner of the game's language, from five digits on. In Korean: groups of four digits,
// each with the word for its power of 10^4. In English: groups of three, the highest one with the letters for its power
// of 10^3 (K, M, B, T, Qa, Qi, Sx, Sp, Oc, No, Dc) and the next ones as decimals. Lower digits are dropped, never
// rounded, so an amount is never shown as more than it is.

/// The two highest groups: "1억 2345만", "12.345M". A zero second group is left out: "1만", "10K". Also takes an int
/// or an int64_t.
std::string ToStringNumber(const BigInt& value);
/// Three groups from 13 digits on, zero groups included: "10조 0억 0만", "10.000000T".
std::string ToFullStringNumber(const BigInt& value);
/// A code that sorts like the score and keeps its two highest groups; 999999999 from 37 digits on.
int ToRankInt(const BigInt& score);
/// Whether ToRankInt gives the code for some score.
bool IsRankCode(int code);
/// The short form of the lowest score of a rank code; "0" for a text that is not one.
std::string ToRankStringToNumberString(std::string_view code);

/// From per mille: 123 is "12.3%".
std::string ToRateCPrecentString(int64_t value);
/// From hundredths of a percent: 1234 is "12.34%".
std::string ToRateMPrecentString(int64_t value);
/// From millionths: 12345 is "1.2345%".
std::string GachaToPrecentString(int value);
/// Whole percents from hundredths of a percent: 2550 is "25%".
std::string TenThousandToPrecentString(int value);
/// Whole percents from a fraction: 0.256 is "25%".
std::string ToPrecentString(float value);
/// Whole percents from per mille.
int ToPrecentInt(float value);

/// Halves go away from zero: 8.45 is "8.5".
std::string ToOneDecimal(float value);

constexpr float ToSeconds(int milliseconds) { return static_cast<float>(milliseconds) * 0.001f; }
constexpr float ToRange(int hundredths) { return static_cast<float>(hundredths) * 0.01f; }
constexpr float ToRate(int64_t perMille) { return static_cast<float>(perMille) * 0.001f; }

/// "mm:ss" below an hour, else "HH:mm:ss". A negative time is "00:00".
std::string ToTimeText(int seconds);
