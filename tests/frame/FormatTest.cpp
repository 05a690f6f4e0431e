/*
 * Checks how numbers, times, patterns, colours and chat records turn into text and back. Big
 * numbers have a short form, a long form and a rank code, an int that keeps the order of scores
 * and can be turned back into the short form. The grouping depends on the language set in
 * TextManager: four digits in Korean, three in English. The chat tests cover records that split
 * one text into several fields.
 */
#include <gtest/gtest.h>

#include "frame/GameUtil.h"
#include "frame/format/Extension_Methods.h"
#include "frame/format/Strings.h"
#include "frame/messages/OnlineMessages.h"
#include "frame/text/TextManager.h"
#include "support/EngineTest.h"
#include "tables/TableFixture.h"
#include "tables/Text.h"

namespace {

TEST(NumberFormat, ShortFormLongFormAndRankCodeAgree) {
    // Below 10000 the code is 10000 plus the value. Above, it is the number of four-digit groups
    // followed by the top two groups: 1234567890123 splits into 1, 2345, 6789 and 0123, which
    // gives 4, 0001 and 2345, so 400012345. The short form shows the same two groups and drops a
    // zero one. From 조 upwards the long form shows three groups and keeps zeros.
    const struct {
        const char* value;
        const char* shortForm;
        const char* longForm;
        int code;
    } cases[] = {
        {"0", "0", "0", 10000},
        {"7", "7", "7", 10007},
        {"9999", "9999", "9999", 19999},
        {"10000", "1만", "1만", 200010000},
        {"10001", "1만 1", "1만 1", 200010001},
        {"99999999", "9999만 9999", "9999만 9999", 299999999},
        {"100005678", "1억", "1억", 300010000},
        {"1234567890123", "1조 2345억", "1조 2345억 6789만", 400012345},
        {"10000000000000", "10조", "10조 0억 0만", 400100000},
        {"9223372036854775807", "922경 3372조", "922경 3372조 368억", 509223372},
        {"1200080009000000000000000", "1자 2000해", "1자 2000해 8000경", 700012000},
        {"100000000000000000000000000000000", "1구", "1구 0양 0자", 900010000},
    };
    for (const auto& row : cases) {
        const BigInt value = BigInt::Parse(row.value);
        EXPECT_EQ(ToStringNumber(value), row.shortForm);
        EXPECT_EQ(ToFullStringNumber(value), row.longForm);
        EXPECT_EQ(ToRankInt(value), row.code);
        EXPECT_TRUE(IsRankCode(row.code));
        EXPECT_EQ(ToRankStringToNumberString(std::to_string(row.code)), row.shortForm);
    }
    // There is no unit above 구, so its count simply grows past four digits.
    EXPECT_EQ(ToStringNumber(BigInt::Pow(10, 39)), "10000000구");
    EXPECT_EQ(ToStringNumber(-12345), "-1만 2345");
}

TEST(NumberFormat, RankCodesKeepTheOrderOfScoresAndTopOut) {
    int previous = ToRankInt(0);
    for (unsigned digits = 1; digits <= 60; ++digits) {
        const BigInt power = BigInt::Pow(10, digits);
        for (const BigInt& score : {power - 1, power}) {
            // Equal codes are allowed, because scores that differ only below the top two groups
            // share one.
            EXPECT_GE(ToRankInt(score), previous) << score;
            EXPECT_TRUE(IsRankCode(ToRankInt(score))) << score;
            previous = ToRankInt(score);
        }
    }
    // 10^35 is 1000구, the ninth group, hence 9, 1000 and 0000. One power higher the count needs
    // five digits, so the code stays at its top value.
    EXPECT_EQ(ToRankInt(BigInt::Pow(10, 35)), 910000000);
    EXPECT_EQ(ToRankInt(BigInt::Pow(10, 36)), 999999999);
}

TEST(NumberFormat, TextThatIsNoRankCodeShowsZero) {
    // A five-digit code has to start with 1 and a nine-digit one with 2 to 9. Other lengths,
    // signs, leading zeros and trailing letters are refused.
    for (const char* text : {"", "0", "-1", "1", "1234", "21234", "2000123", "100012345", "000012345", "2000123456",
                             "-20001234", "1abcd"}) {
        EXPECT_EQ(ToRankStringToNumberString(text), "0") << text;
    }
    // 200000000 claims two groups but has a zero top group, which no value produces.
    for (const int code : {0, 9999, 20000, 100010000, 199999999, 200000000, 1000000000, 2147483647}) {
        EXPECT_FALSE(IsRankCode(code)) << code;
    }
}

using EnglishNumbers = EngineTest;

TEST_F(EnglishNumbers, GroupThreeDigitsUnderLettersAndDropTheRest) {
    TableFixture<Table::Text> texts({});
    TextManager::ChangeLanguage(TextManager::Language::EN);
    // Digits are cut, not rounded: 19.952623 shows as 19.952. The long form has six decimals from
    // T upwards. A code holds only two four-digit groups, so 123456789 is kept as 1 and 2345,
    // which reads back as 123450000 and shows 123.45M.
    const struct {
        const char* value;
        const char* shortForm;
        const char* longForm;
        const char* codeForm;
    } cases[] = {
        {"9999", "9999", "9999", "9999"},
        {"10000", "10K", "10K", "10K"},
        {"10001", "10.001K", "10.001K", "10.001K"},
        {"10536", "10.536K", "10.536K", "10.536K"},
        {"999999", "999.999K", "999.999K", "999.999K"},
        {"1200000", "1.2M", "1.2M", "1.2M"},
        {"123456789", "123.456M", "123.456M", "123.45M"},
        {"3400000000", "3.4B", "3.4B", "3.4B"},
        {"1234567890123", "1.234T", "1.234567T", "1.234T"},
        {"10000000000000", "10T", "10.000000T", "10T"},
        {"9223372036854775807", "9.223Qi", "9.223372Qi", "9.223Qi"},
        {"19952623000000000000", "19.952Qi", "19.952623Qi", "19.952Qi"},
        {"1000000000000000000000000000000000", "1Dc", "1.000000Dc", "1Dc"},
    };
    for (const auto& row : cases) {
        const BigInt value = BigInt::Parse(row.value);
        EXPECT_EQ(ToStringNumber(value), row.shortForm) << row.value;
        EXPECT_EQ(ToFullStringNumber(value), row.longForm) << row.value;
        EXPECT_EQ(ToRankStringToNumberString(std::to_string(ToRankInt(value))), row.codeForm) << row.value;
    }
    EXPECT_EQ(ToStringNumber(BigInt::Pow(10, 39)), "1000000Dc");
    EXPECT_EQ(ToStringNumber(-12345), "-12.345K");
    EXPECT_EQ(ToRankStringToNumberString("1abcd"), "0");

    // Going back to KO restores the forms that the NumberFormat tests expect without choosing a
    // language.
    TextManager::ChangeLanguage(TextManager::Language::KO);
    EXPECT_EQ(ToStringNumber(10536), "1만 536");
}

TEST(NumberFormat, Percentages) {
    // The helpers differ in their scale: 100% is 1000 for the first, 10000 for the second and a
    // million for the gacha form.
    EXPECT_EQ(ToRateCPrecentString(0), "0.0%");
    EXPECT_EQ(ToRateCPrecentString(123), "12.3%");
    EXPECT_EQ(ToRateMPrecentString(1234), "12.34%");
    EXPECT_EQ(GachaToPrecentString(50), "0.0050%");
    EXPECT_EQ(GachaToPrecentString(1'000'000), "100.0000%");
    EXPECT_EQ(TenThousandToPrecentString(2599), "25%");
    EXPECT_EQ(TenThousandToPrecentString(10'000), "100%");
    // In double precision this would floor to 69.
    EXPECT_EQ(ToPrecentString(0.7f), "70%");
    EXPECT_EQ(ToPrecentInt(255), 25);
    // One is added to the whole thousands: 999 gives 0 + 1, and 1000 gives 1 + 1.
    EXPECT_EQ(GameUtil::ToValueMultipleString(999), "x1");
    EXPECT_EQ(GameUtil::ToValueMultipleString(1000), "x2");
}

TEST(TimeFormat, FieldsArePaddedAndTheHighestNeverWraps) {
    EXPECT_EQ(ToTimeText(61), "01:01");
    EXPECT_EQ(ToTimeText(3599), "59:59");
    EXPECT_EQ(ToTimeText(3600), "01:00:00");
    EXPECT_EQ(ToTimeText(90061), "25:01:01");
    // This form has no hours, so 3700 seconds stay 61 minutes and 40 seconds. Negative times show
    // as zero.
    EXPECT_EQ(GameUtil::ToTimeString_Type1(3700), "61:40");
    EXPECT_EQ(GameUtil::ToTimeString_Type1(-1), "00:00");
    EXPECT_EQ(GameUtil::ToTimeString_Type2(-1), "00:00:00");
}

TEST(Strings, FormatFillsPlaceholdersAndSurvivesBadPatterns) {
    // Argument 0 is itself the text {1}, which shows that inserted text is not scanned again.
    // Doubled braces become single ones, and an index that is out of range, not a number or too
    // large stays as written.
    const std::pair<const char*, const char*> cases[] = {
        {"{1}위 {0}{0}", "12위 {1}{1}"},
        {"{{0}} {{{1}}}", "{0} {12}"},
        {"{2} {-1} {x} {}", "{2} {-1} {x} {}"},
        {"} {0", "} {0"},
        {"{", "{"},
        {"{99999999999999999999999}", "{99999999999999999999999}"},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(Format(pattern, "{1}", BigInt(12)), expected);
    EXPECT_EQ(Format("{{0}}"), "{0}");
}

TEST(Strings, LengthCountsUtf16Units) {
    // These four characters take nine bytes in UTF-8 but one UTF-16 unit each; the emoji below
    // needs a surrogate pair.
    EXPECT_EQ(Utf16Length("aé용사"), 4);
    EXPECT_EQ(Utf16Length("😀"), 2);
}

// Channels are clamped and rounded: 1.5 becomes FF, 0.78 * 255 = 198.9 becomes C7, and 0.02 * 255
// = 5.1 becomes 05.
TEST(Strings, ColoursBecomeHexDigits) { EXPECT_EQ(ToHtmlStringRGB({1.5f, 0.78f, 0.02f}), "FFC705"); }

TEST(ChatRecords, WireTextSplitsIntoNamePhotoAndText) {
    // Only the first two bars separate fields, so later ones belong to the text. With fewer than
    // two bars there is no photo field and the old photo stays.
    const struct {
        const char *wire, *name, *photo, *text;
    } cases[] = {
        {"", "", "old", ""},
        {"Ann", "Ann", "old", ""},
        {"Ann|hi", "Ann", "old", "hi"},
        {"Ann|1#2|hi", "Ann", "1#2", "hi"},
        {"Ann||a||b|", "Ann", "", "a||b|"},
    };
    for (const auto& row : cases) {
        Msg_Chat chat;
        chat.ProfilePhotoString = "old";
        chat.SetMessages(row.wire);
        EXPECT_EQ(chat.UserName, row.name);
        EXPECT_EQ(chat.ProfilePhotoString, row.photo);
        EXPECT_EQ(chat.Messages(), row.text);
    }
}

TEST(ChatRecords, UserNameIsTheWordAfterTheRank) {
    Msg_ChatUser user;
    user.SetUserName("[3위] 용사 extra");
    EXPECT_EQ(user.UserName(), "용사");
    // An empty text leaves the earlier name in place.
    user.SetUserName("");
    EXPECT_EQ(user.UserName(), "용사");
    user.SetUserName("NoBlank");
    EXPECT_EQ(user.UserName(), "NoBlank");
}

}  // namespace
