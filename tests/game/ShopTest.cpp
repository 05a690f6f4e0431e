/*
 * Tests buying as a guest and switching between passes of different length in their windows. The
 * purchase is followed from the warning through the inbox to its lasting effect, with the wire
 * showing whether anything was delivered. The pass test shortens one pass in the game's table
 * before the game starts.
 */
#include "engine/Preferences.h"
#include "frame/define/Enums.h"
#include "frame/define/GameDefine.h"
#include "game/WiredGameTest.h"
#include "tables/GamePass.h"
#include "tables/TableFixture.h"

namespace {

using ShopTest = WiredGameTest;

TEST_F(ShopTest, AGuestBuysOnlyAfterAgreeingToTheWarning) {
    Play("battle new\n tap ShopTab");
    Prefs().SetInt(GameDefine::SaveKey_Login_Type, static_cast<int>(Type_Login::Guest));
    Play("tap ShopPackageCard[1]/buy\n tap UIPopup_Common/refuse");
    // Refusing the warning must end the purchase before anything is sent to the inbox.
    EXPECT_EQ(wire->Count(backend::Call::AddInboxItem), 0);

    // What this package sells is advert removal.
    Play(R"(tap ShopPackageCard[1]/buy
            tap UIPopup_Common/accept
            tap UIPopup_Common/ok
            open UIPopup_Inbox
            tap UIPopup_Inbox/claim
            tap UIPopup_Reward/ok
            open UIPopup_Buff
            expect count UIPopup_Buff/always = 4
            expect count UIPopup_Buff/watch = 0)");
}

TEST_F(ShopTest, AShorterPassHasNoRowsLeftOverFromALongerOne) {
    TableFixture<Table::GamePass> passes;
    // The checkpoints and both reward lists run in parallel, so all three are cut to two entries.
    passes[1].check_number = {1, 2};
    passes[1].normal_reward.resize(2);
    passes[1].pass_reward.resize(2);
    // The count is marked on the longer pass, falls to 2 on the shortened one and must return to
    // the mark, so rows are both removed and added back.
    Play(R"(battle new
            open UIPopup_GamePass
            mark count GamePassStep
            tap UIPopup_GamePass_TapButton[1]
            expect count GamePassStep = 2
            tap UIPopup_GamePass_TapButton[0]
            expect count GamePassStep same)");
    // The game is stopped while the changed table is still in place, because passes is destroyed
    // at the end of this body, before the test fixture is.
    Stop();
}

}  // namespace
