/*
 * Plays a scripted run in each listed game mode and checks the round trip: the ticket count falls,
 * the mode's stage is entered, a reward window appears and the normal stage comes back. Script
 * fragments held in Mode values are joined by the single test body into longer scripts for Play. A
 * listener records the stage of each battle that becomes ready, which shows where the run really
 * went, whatever the windows display.
 */
#include "frame/bus/MessageListener.h"
#include "game/GameTest.h"
#include "rules/Data_Stage.h"

namespace {

struct Mode {
    std::string name;
    Type_Stage stage;
    // Script commands that lead from the battle to the mode's stage. They come last in a longer
    // script, so they need no closing line break.
    std::string wayIn;
    std::string ticket;
    // The item whose count must be higher after the run than before it.
    std::string prize;
    /// What shows that the run has counted.
    std::string afterwards;
};

class ModesTest : public GameTest, public testing::WithParamInterface<Mode> {};

TEST_P(ModesTest, IsEnteredFromItsWindowAndLeadsBackToTheStage) {
    const Mode& mode = GetParam();
    Play("set \"event_end=2099/01/01 00:00:00\"\n set \"event_shop_end=2099/01/01 00:00:00\"\n battle mid");
    std::vector<Type_Stage> entered;
    Add<MessageListener>().AddListener<MessageID::Event_Battle_Ready>(
        [&](const std::shared_ptr<Data_Stage>& stage) { entered.push_back(stage->StageType()); });

    // Both counts are marked before the way in, because entering uses up the ticket; the later
    // "fell" and "rose" compare with these marks.
    Play("mark item " + mode.ticket + "\n mark item " + mode.prize + "\n" + mode.wayIn);
    Play("expect hidden UIBasePopup\n expect item " + mode.ticket + " fell\n until 100 shown UIPopup_Reward");
    Play("wait 1\n tap UIPopup_Reward/ActionButton");
    // The first entry is the mode's own stage and the second is the return, so waiting for one
    // would end too early.
    Until([&] { return entered.size() == 2; }, 10, "the way back");
    EXPECT_EQ(entered, (std::vector{mode.stage, Type_Stage::Normal}));
    Play("wait 3\n expect item " + mode.prize + " rose\n" + mode.afterwards);
}

// One word serves as test name, window element, ticket suffix and prize. Dungeon("Dice") taps
// Dice/lower and Dice/enter, spends Ticket_Dice and expects more of the item Dice.
Mode Dungeon(const std::string& kind) {
    const std::string open = "tap DungeonButton\n";
    return {kind,
            Type_Stage::Dungeon,
            open + "tap " + kind + "/lower\n tap " + kind + "/enter",
            "Ticket_" + kind,
            kind,
            open + "expect text " + kind + "/chosen = \"Lv 4\""};
}

const std::string Ranked = "wait 1\n expect text UIBoard/own has 용사";

// The names become test name suffixes, so they must differ and hold nothing but letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, ModesTest,
    testing::Values(Dungeon("Gold"), Dungeon("UpgradeStone"), Dungeon("Dice"), Dungeon("Meat"),
                    Mode{"DragonNest", Type_Stage::DragonNest, "tap AdventureButton\n tap UIModeEnterButton",
                         "Ticket_DungeonNest", "Gold", ""},
                    Mode{"DarkArmory", Type_Stage::DarkArmory,
                         "tap AdventureButton\n tap DarkArmoryTab\n tap UIModeEnterButton", "Ticket_DarkArmory",
                         "Anvil", "tap AdventureButton\n expect shown UIPopup_Adventure_DA"},
                    Mode{"WorldBoss", Type_Stage::WorldBoss, "tap WorldBossButton\n tap UIModeEnterButton",
                         "Ticket_WorldBoss", "AwakeningStone", "tap WorldBossButton\n" + Ranked},
                    Mode{"Event", Type_Stage::Event, "tap EventButton\n tap PlayTab\n tap UIPopup_EventH_EnterButton",
                         "Ticket_Event", "Event_Pumpkin", "tap EventButton\n" + Ranked}),
    [](const auto& info) { return info.param.name; });

}  // namespace
