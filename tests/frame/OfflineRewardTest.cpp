/*
 * Checks how many minutes of absence are rewarded. The start of an absence is stored as text under
 * the save key, and a check compares it with the server time and reports the grant over the bus.
 * PassMinutes moves only the server clock, whereas Step lets the game itself run, so the two can
 * be set apart.
 */
#include "frame/BusRecorder.h"
#include "frame/GameUtil.h"
#include "frame/define/GameDefine.h"
#include "frame/time/OfflineRewardController.h"
#include "support/EngineTest.h"

namespace {

using enum MessageID;

class OfflineReward : public EngineTest {
protected:
    OfflineReward() {
        GameDefine::SetSaveKey_Save("P1");
        GameUtil::SetServerTime(UtcNow());
        Add<OfflineRewardController>();
        bus.AddListener<Call_User_OfflineMinute>([this](int minutes) { _granted = minutes; });
    }

    static void PassMinutes(double minutes) {
        GameUtil::SetServerTime(GameUtil::ServerTime().AddSeconds(minutes * 60));
    }
    std::optional<int> Check() {
        bus.SendMessage<Call_Offlien_CheckReward>();
        // The grant arrives during the send. Clearing it here keeps a check without a grant from
        // returning the previous one.
        return std::exchange(_granted, {});
    }

    BusRecorder sent;
    BusClient bus;

private:
    std::optional<int> _granted;
};

TEST_F(OfflineReward, GrantsWholeMinutesAwayLessThoseTheGameKeptRunning) {
    // Running time comes off before the cap of 600 applies: 700 - 150 gives 550, where capping
    // first would give 450. Less than a whole minute, or a clock that went backwards, grants
    // nothing.
    const struct {
        double away;
        float running;
        std::optional<int> granted;
    } cases[] = {{30, 0, 30}, {90.9, 0, 90}, {2880, 0, 600}, {10, 4, 6}, {700, 150, 550}, {0.98, 0, {}}, {-5, 0, {}}};
    for (const auto& row : cases) {
        SetFocus(false);
        Step(row.running * 60);
        PassMinutes(row.away);
        SetFocus(true);
        // Time played after the return is not deducted.
        Step(120);
        EXPECT_EQ(Check(), row.granted) << row.away;
        EXPECT_EQ(Prefs().GetString("P1_otime"), "");
    }
}

TEST_F(OfflineReward, FallsBackToTheLastCloudSaveOncePerAbsence) {
    const DateTime lastSave = UtcNow().AddSeconds(-45 * 60);
    bus.AddListener<Get_PlayFab_LastSaveTime>([&](const auto& answer) { answer(lastSave); });
    // A start that cannot be read counts as none, so the cloud save steps in.
    Prefs().SetString("P1_otime", "yesterday");

    EXPECT_EQ(Check(), 45);
    EXPECT_EQ(sent.Take().back(), "Call_Playfab_Save");
    EXPECT_EQ(Prefs().GetString("P1_otime"), "");
    EXPECT_EQ(Check(), std::nullopt);
}

TEST_F(OfflineReward, GrantsNothingWithoutAnyStart) { EXPECT_EQ(Check(), std::nullopt); }

TEST_F(OfflineReward, SwitchingAppsBeforeTheFirstCheckKeepsTheEarnedMinutes) {
    Prefs().SetString("P1_otime", UtcNow().AddSeconds(-300 * 60).ToString());
    // Losing focus must not overwrite a start that has not been rewarded yet: 300 + 2 minutes
    // remain due.
    SetFocus(false);
    PassMinutes(2);
    SetFocus(true);
    EXPECT_EQ(Check(), 302);

    bus.SendMessage<Call_Playfab_Save_Quit>();
    EXPECT_EQ(Prefs().GetString("P1_otime"), "2025/03/10 03:02:00");
    PassMinutes(20);
    SetFocus(false);
    // Once a check has used up the old start, a later departure replaces the stored one.
    EXPECT_EQ(Prefs().GetString("P1_otime"), "2025/03/10 03:22:00");
}

}  // namespace
