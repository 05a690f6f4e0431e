/*
 * Pins down edge cases of the engine's value types: big integers, numeric conversions and date
 * text. The TryParse functions report bad text through an empty result. The tests use no fixture
 * and share no state.
 */
#include <gtest/gtest.h>

#include "engine/BigInt.h"
#include "engine/DateTime.h"
#include "engine/Numbers.h"

namespace {

TEST(BigIntTest, ReadsOnlyDecimalText) {
    // A leading zero does not switch to octal: 010 is ten, not eight.
    EXPECT_EQ(BigInt::Parse("010"), 10);
    EXPECT_EQ(BigInt::Parse("-000123456789012345678901234567890").ToString(), "-123456789012345678901234567890");
    for (const char* text : {"", "-", "0x10", "1e3", " 1", "1.0", "+1"}) EXPECT_FALSE(BigInt::TryParse(text)) << text;
}

TEST(BigIntTest, CrossesTheSixtyFourBitBorderBothWays) {
    const BigInt top = std::numeric_limits<int64_t>::max();
    EXPECT_EQ((top + 1).ToString(), "9223372036854775808");
    EXPECT_EQ(top + 1 - 1, top);
    EXPECT_EQ(top * top / top, top);
    // The dividend is the smallest 64-bit value, whose negation, 9223372036854775808, does not fit
    // in 64 bits.
    EXPECT_EQ((-top - 1) / -1, top + 1);
    EXPECT_LT(-top * 2, 0);
    EXPECT_GT(top * 2, top);
    // Division truncates towards zero; rounding down would give -4.
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_EQ((top * 2).ToInt(), std::numeric_limits<int>::max());
    EXPECT_THROW(top / 0, std::domain_error);
}

TEST(NumbersTest, ConversionsClampAndRoundHalvesToEven) {
    EXPECT_EQ(TruncToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(DateTimeTest, WritesAndReadsTheStoredPattern) {
    const auto time = DateTime::FromUnixMilliseconds(1668697199000);
    EXPECT_EQ(time.ToString(), "2022/11/17 14:59:59");
    EXPECT_EQ(time.ToString("hh:mm"), "02:59");
    EXPECT_EQ(DateTime::TryParse("2022/11/17 14:59:59"), time);
    // The default DateTime is a value like any other, so its text must not read as a failure.
    EXPECT_EQ(DateTime::TryParse(DateTime().ToString()), DateTime());
    for (const char* text : {"", "2022/02/30 00:00:00", "2022-11-17 14:59:59", "2022/11/17 24:00:00"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

}  // namespace
