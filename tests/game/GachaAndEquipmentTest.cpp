/*
 * Checks the draw screens and the marks on new equipment against the rules and tables behind them.
 * The tests drive the screens by script, then compare what is shown, logged or sent over the
 * message bus with what the rules give. Both suite names stand for the plain GameTest fixture, so
 * no state is shared between tests and each script starts its own battle.
 */
#include <algorithm>

#include "GameTest.h"
#include "engine/Numbers.h"
#include "frame/bus/BusClient.h"
#include "player/Data_User.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_Gacha.h"
#include "tables/Equipment.h"
#include "tables/Pet.h"

namespace {

using GachaScreens = GameTest;
using Inventory = GameTest;

TEST_F(GachaScreens, EachDrawIsPresentedOnceAlsoInAWindowOpenedAgain) {
    // Counts the "Show:" lines logged since the previous call. The lambda is mutable because it
    // keeps in `seen` how far it has read, so each expectation below covers only the draws just
    // before it.
    auto presentations = [this, seen = size_t{0}]() mutable {
        const auto count = std::ranges::count_if(logged.begin() + seen, logged.end(),
                                                 [](const std::string& line) { return line.starts_with("Show:"); });
        seen = logged.size();
        return count;
    };
    Play("battle new Diamond=10000\ntap GachaTab\ntap SwordGacha/oneDraw\nwait 2");
    EXPECT_EQ(presentations(), 1);
    Play("tap UIPopup_GachaResult/one\nwait 2\nback");
    EXPECT_EQ(presentations(), 1);

    int sounds = 0;
    int ends = 0;
    // Listens only from here on, so the earlier single draws are not counted. Ten draws must give
    // ten sounds but one end; a window that handled its result twice after reopening would give
    // more.
    BusClient listener;
    listener.AddListener<MessageID::Call_Audio_SFX>([&](const std::string& clip) { sounds += clip == "SFX_Gacha"; });
    listener.AddListener<MessageID::Event_Gacha_ResultEnd>([&] { ++ends; });
    Play("tap SwordGacha/tenDraws\nwait 3");
    EXPECT_EQ(presentations(), 1);
    EXPECT_EQ(sounds, 10);
    EXPECT_EQ(ends, 1);
}

TEST_F(GachaScreens, EachRareGradeHasItsOwnLight) {
    EnterBattle();
    Msg_GachaResult result;
    // Adds one item of each grade in rising order, so the number of a cell in the script below is
    // also the grade of its item.
    for (int grade = 0; grade <= ToIndex(Type_EquipmentGrade::Ancient); ++grade) {
        result.ItemIndexes.push_back(
            Table::Equipment::FindEntity([&](const auto& row) { return row.grade == grade; })->Index);
    }
    MessageManager::SendMessage<MessageID::Call_Popup_Open>({.PopupName = "UIPopup_GachaResult", .Data = result});
    Play(R"(wait 1
            expect count GachaCell/sweep = 3
            expect hidden GachaCell[3]/sweep
            expect count GachaAura = 2
            expect shown GachaCell[4]/epic
            expect shown GachaCell[5]/legend)");
}

// With 40,000 draws, one percentage point is 400 items. The standard error of a share is at most
// 0.25 points, so the tolerance of 1 leaves four times that for chance.
TEST_F(GachaScreens, TheRatesShownAreThoseOfTheDraws) {
    constexpr int Draws = 40'000;
    const auto expectShare = [&](const std::string& line, const auto& drawn, auto isOfGrade) {
        const double percent = 100.0 * static_cast<double>(std::ranges::count_if(drawn, isOfGrade)) / Draws;
        // std::stod reads the leading number and ignores what follows it, such as a percent sign.
        EXPECT_NEAR(std::stod(TextOf(line + "/chance")), percent, 1) << line;
    };

    Play("battle mid\ntap GachaTab\ntap RingGacha/rates");
    const auto rings = Data_Gacha(*User().GetGachaData(Type_Gacha::Ring)).Gacha(Draws);
    for (int grade = 0; grade <= ToIndex(Type_EquipmentGrade::Ancient); ++grade) {
        expectShare("GachaRateLine[" + std::to_string(grade) + "]", rings,
                    [&](int id) { return Table::Equipment::GetEntity(id).grade == grade; });
    }

    Play("back\ntap UITap_SubButton[1]\ntap PetGacha/rates");
    const auto pets = Data_Gacha::Gacha_Pet(Draws);
    for (int line = 0; line < 3; ++line) {
        const int grade = ToIndex(Type_BattlePetGrade::Epic) - line;
        expectShare("GachaRateLine[" + std::to_string(line) + "]", pets,
                    [&](int id) { return Table::Pet::GetEntity(id).grade == grade; });
    }
}

// The sword page opens on its second level: one step back reaches the first, where `previous`
// disappears, and one step on shows 2 again.
TEST_F(GachaScreens, TheRatesPageThroughTheLevels) {
    Play(R"(battle late /G_I/0/E=50
            tap GachaTab
            tap SwordGacha/rates
            expect shown UIPopup_GachaRate/reward
            tap UIPopup_GachaRate/previous
            expect hidden UIPopup_GachaRate/previous
            expect hidden UIPopup_GachaRate/reward
            tap UIPopup_GachaRate/next
            expect text summonLevel has " 2"
            back
            tap ShieldGacha/rates
            expect hidden UIPopup_GachaRate/next
            back
            tap SkillGacha/rates
            expect shown Common)");
}

TEST_F(Inventory, OnlyItsOwnSubTabsClearTheNewMarks) {
    // The inventory is visited before the sword is added, so that this visit cannot be what clears
    // the mark.
    Play("battle new\ntap InventoryTab\ntap GachaTab");
    Data_Equipment& sword = *User().Equipments().at(5);
    User().AddEquipment(sword.ID(), 1);

    Play("tap CharacterTab");
    EXPECT_TRUE(sword.IsNew());
    Play("tap InventoryTab");
    EXPECT_FALSE(sword.IsNew());
}

}  // namespace
