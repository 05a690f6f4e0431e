/*
 * Checks the path from table rows to shown text, and the rules for words and names in chat. The
 * text manager reads the rows once into its own state, and lookups by key or enumeration then
 * answer from it in the chosen language. Table fixtures must therefore stand before the manager is
 * initialised. The chat checks need no engine and run as tables of cases.
 */
#include "engine/Numbers.h"
#include "frame/text/BadWords.h"
#include "frame/text/ChatSpeaker.h"
#include "frame/text/Extension_Text.h"
#include "frame/text/TextManager.h"
#include "support/EngineTest.h"
#include "tables/TableFixture.h"
#include "tables/Text.h"

namespace {

using Texts = EngineTest;
using Language = TextManager::Language;

TEST_F(Texts, FollowTheLanguageAndAreEmptyWithoutOne) {
    // Key 0 has a row on purpose: asking for text 0 must give nothing even so.
    TableFixture<Table::Text> rows({{.key = 7, .ko = "일곱", .en = "seven"}, {.key = 0, .ko = "영", .en = "zero"}});
    EXPECT_EQ(TextManager::GetText(7), "");

    TextManager::Init();
    EXPECT_EQ(TextManager::GetText(7), "일곱");
    EXPECT_EQ(TextManager::GetText(6), "");
    EXPECT_EQ(TextManager::GetText(0), "");

    // A language without texts gives an empty string and does not fall back to Korean or English.
    for (const Language without : {Language::None, Language::JA, Language::CHS}) {
        TextManager::ChangeLanguage(without);
        EXPECT_EQ(TextManager::GetText(7), "");
    }
    TextManager::ChangeLanguage(Language::EN);
    EXPECT_EQ(TextManager::GetText(7), "seven");

    Restart();
    EXPECT_EQ(TextManager::CurrentLanguage(), Language::KO);
}

TEST_F(Texts, AreReadOnceUntilAskedToUpdate) {
    TableFixture<Table::Text> rows({{.key = 7, .en = "before"}});
    TextManager::ChangeLanguage(Language::EN);
    TextManager::Init();
    // Changes the row behind the manager's back. Neither a second Init nor choosing the same
    // language reads it again; UpdateTable does.
    rows[0].en = "after";

    TextManager::Init();
    TextManager::ChangeLanguage(Language::EN);
    EXPECT_EQ(TextManager::GetText(7), "before");
    TextManager::UpdateTable();
    EXPECT_EQ(TextManager::GetText(7), "after");
}

// Reading stops at the repeat with one error: the first text stays, and key 2 is never reached
// although its row is sound.
TEST_F(Texts, EndAtARepeatedKey) {
    TableFixture<Table::Text> rows({{.key = 1, .ko = "first"}, {.key = 1, .ko = "again"}, {.key = 2, .ko = "late"}});
    TextManager::Init();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(TextManager::GetText(1), "first");
    EXPECT_EQ(TextManager::GetText(2), "");
}

TEST_F(Texts, EnumerationsGiveTheirTextsAndDefaults) {
    TableFixture<Table::Text> rows({{.key = 500, .ko = "attack"}, {.key = 704, .ko = "diamond"}});
    TextManager::Init();
    EXPECT_EQ(ToText(Type_Stat::AddAttack), "attack");
    EXPECT_EQ(ToName(Type_Grade::Diamond), "diamond");
    // Two enumerations share row 704, so a change to that text shows in both.
    EXPECT_EQ(ToText(Type_SubTap::Shop_Resource), "diamond");
    EXPECT_EQ(ToIconName(Type_Grade::Diamond), "icon_grade05");

    // Values without a text of their own give a dash. The casts to -1 below lie outside the
    // enumerations and must give an empty result rather than index a list.
    EXPECT_EQ(ToText(Type_Stat::Unbeatable), "-");
    EXPECT_EQ(ToText(Type_SubTap::Skill_Main), "-");
    EXPECT_EQ(ToText(Type_Item::AdRemove), "");
    EXPECT_EQ(ToIconName(static_cast<Type_Item>(-1)), "");
    EXPECT_EQ(ToIconName(Type_Grade::Max), "");
    EXPECT_EQ(ToUIWindowName(Type_SubTap::None), "");
    EXPECT_EQ(ToGradeColor(static_cast<Type_EquipmentGrade>(-1)), Color{});
}

// A blank line kept as a word would be found in every text, since an empty string is part of any
// other. Line ends and outer spaces are trimmed and case is ignored, but a space inside the text
// still counts, so "ba d" does not match "bad".
TEST(BadWordList, HoldsOneWordALineAndNoBlankOnes) {
    const struct {
        const char* list;
        const char* text;
        bool found;
    } cases[] = {{"", "any text", false},
                 {"\n", "any text", false},
                 {"bad\n\n  \r\n\t\nworse", "fine", false},
                 {"bad\n\nworse", "a WORSE one", true},
                 {"Bad \r\n", "so bad", true},
                 {"bad \r\n", "ba d", false}};
    for (const auto& [list, text, found] : cases) {
        EXPECT_EQ(ContainsWord(text, ReadWordList(list)), found) << list << " / " << text;
    }
}

// A line needs a bracketed mark, one space, then a name of at most eight characters up to the
// first bar. Eight digits fit in the mark and nine do not. A trailing space passes in "ab " but
// not in "abc ". An empty name is still an answer, unlike nullopt. Unusual spaces, invisible
// characters and broken UTF-8 are refused, so a line can't pass for another player's.
TEST(ChatSpeaker, IsAMarkWithoutLettersAndANicknameOnOneLine) {
    const struct {
        const char* line;
        std::optional<std::string_view> name;
    } cases[] = {
        {"[★10위] 용사|3#1|hi", "용사"},
        {"[★#1] ab |3#1|a | b", "ab "},
        {"[#1] ", ""},
        {"[#1] Abcdefgh", "Abcdefgh"},
        {"[★12345678위] Hero||hi", "Hero"},
        {"[★123456789위] Hero||hi", std::nullopt},
        {"[#1]  Hero||hi", std::nullopt},
        {"[#1] abc ||hi", std::nullopt},
        {"[#1] Abcdefghi||hi", std::nullopt},
        {"[#1]Hero||hi", std::nullopt},
        {" Hero||hi", std::nullopt},
        {"[#1위]용사 Hero||hi", std::nullopt},
        {"[#1]\u00a0Other Hero||hi", std::nullopt},
        {"[#1] Hero\u200b||hi", std::nullopt},
        {"[#1] He\xffro||hi", std::nullopt},
    };
    for (const auto& [line, name] : cases) EXPECT_EQ(ChatSpeakerName(line), name) << line;
}

TEST(DicePowerStats, MapToHeroStatsAndBack) {
    // Includes Max itself, which stands for no dice stat: it must survive the round trip, and a
    // hero stat without a counterpart maps to it.
    for (int index = 0; index <= ToIndex(Type_DicePowerStat::Max); ++index) {
        const auto stat = static_cast<Type_DicePowerStat>(index);
        EXPECT_EQ(ToDicePowerStat(ToStat(stat)), stat);
    }
    EXPECT_EQ(ToDicePowerStat(Type_Stat::Attack), Type_DicePowerStat::Max);
}

}  // namespace
