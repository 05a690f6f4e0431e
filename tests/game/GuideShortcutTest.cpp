/*
 * Checks that tapping the guide quest bar opens the screen where the current quest can be done, by
 * starting a battle for each listed kind of quest from a save that stands at such a quest.
 */
#include "engine/Numbers.h"
#include "fixtures/FixtureSave.h"
#include "frame/define/Enums.h"
#include "game/GameTest.h"
#include "player/Data_Save.h"
#include "tables/GuideQuest.h"

namespace {

using GuideShortcutTest = GameTest;

TEST_F(GuideShortcutTest, TheBarLeadsToWhereTheQuestCanBeDone) {
    using enum Type_GuideQuestCheck;
    const std::pair<Type_GuideQuestCheck, std::string> destinations[] = {
        {Attack, "TapUICharacter_Stat"},       {LevelUp, "TapUICharacter_Level"}, {Avoid, "TapUICharacter_Level"},
        {GradeUp, "TapUICharacter_Grade"},     {GachaShield, "TapUIGacha"},       {SkillUse, "TapUISkill"},
        {DiceDungeonClear, "UIPopup_Dungeon"}, {DragonNest, "UIPopup_Adventure"},
    };
    for (const auto& destination : destinations) {
        // The quest is looked up by its kind, so the test does not depend on its place in the
        // table.
        const auto* quest =
            Table::GuideQuest::FindEntity([&](const auto& row) { return row.check_id == ToIndex(destination.first); });
        ASSERT_TRUE(quest) << destination.second;
        // A fresh save for each round keeps the progress and open screens of one quest from
        // affecting the next.
        const auto save = FixtureSave(Fixture::New);
        save->GuideQuestIndex = quest->Index;
        EnterBattle(save);
        Play("wait 1.5\n tap GuideQuest");
        EXPECT_TRUE(IsShown(destination.second)) << destination.second << " from quest " << quest->Index;
    }
}

}  // namespace
