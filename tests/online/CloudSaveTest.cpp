/*
 * Tests how the save on a device and its copy in the cloud are kept in step over restarts, changes
 * of device, lost answers and takeovers. Progress is a number that Earn adds to, so the sum tells
 * which saves survived. Upload sends the current save, Relaunch starts the same device again, and
 * SwitchDevice goes on with the other one, which keeps its own preferences. At the start the game
 * either settles by itself which copy to use or opens the conflict popup, and then the start does
 * not complete until the player has chosen.
 */
#include "engine/Random.h"
#include "fixtures/FixtureSave.h"
#include "frame/define/GameDefine.h"
#include "online/OnlineTest.h"

namespace {

class CloudSaveTest : public OnlineTest {
protected:
    // Matches only updates that carry the save time, so other writes of user data neither use up
    // the fault nor count as uploads.
    static backend::Fault OnUpload() { return {.call = Call::UpdateUserData, .bodyPart = DataKey::SaveTime}; }
    void FailUpload() {
        backend::Fault fault = OnUpload();
        fault.error = Outage;
        line->Add(fault);
    }
    /// The service takes the upload, but the run ends before its answer.
    void LoseUploadAnswer() {
        backend::Fault fault = OnUpload();
        fault.latePolls = 1'000'000;
        line->Add(fault);
    }
    int Uploads() const { return line->Count(Call::UpdateUserData, DataKey::SaveTime); }
    bool AsksAboutConflict() const { return !popups.empty() && popups.back().PopupName == "UIPopup_SaveDiff"; }
};

TEST_F(CloudSaveTest, ANewDeviceTakesTheCloudCopyAndTheProfileIsPublished) {
    StartUp();
    Earn(7);
    Upload();
    EXPECT_NE(Cloud(DataKey::OpenData).find("Hero"), std::string::npos);
    EXPECT_NE(Cloud(DataKey::DayCheck), "");

    SwitchDevice();
    EXPECT_EQ(startsCompleted, 1);
    EXPECT_EQ(Progress(), 7);
    EXPECT_EQ(Prefs().GetString(GameDefine::SaveKey_OfflineTime()), Cloud(DataKey::SaveTime));
}

TEST_F(CloudSaveTest, AConfirmedLoadAdoptsTheCloudCopyOverALaterLocalSave) {
    StartUp();
    Earn(1);
    Upload();
    SwitchDevice();
    Earn(10);
    Upload();
    SwitchDevice();
    // Saves the local copy once more so that it is the later one. A load the player has confirmed
    // must take the cloud copy even so.
    Prefs().SetString(GameDefine::SaveKey_Save(), [&] {
        const auto local = Data_Save::Load();
        local->Save();
        return local->ToJson();
    }());

    ASSERT_TRUE(AsksAboutConflict());
    EXPECT_TRUE(popups.back().NoneBack);
    EXPECT_EQ(std::any_cast<std::string>(popups.back().Data), Cloud(DataKey::SaveTime));
    // While the question is open no kind of save may upload, since that would overwrite the copy
    // the player is being asked about. Quitting still has to work.
    Send<Call_Playfab_ServerTime>();
    Send<Call_Playfab_Save>();
    SendAndSettle<Call_Playfab_Save_Quit>();
    EXPECT_TRUE(device.system.quit);
    EXPECT_EQ(Uploads(), 0);
    EXPECT_EQ(startsCompleted, 0);

    Relaunch();
    ASSERT_TRUE(AsksAboutConflict());
    // The first attempt to load fails. Once its dialog is closed the game must still arrive at the
    // cloud's 1 + 10, not at the local 1.
    line->Add({.call = Call::GetUserData, .error = Outage});
    SendAndSettle<Call_Playfab_UserDataLoad>();
    CloseDialog();
    EXPECT_EQ(Progress(), 11);
    Relaunch();
    EXPECT_FALSE(AsksAboutConflict());
}

TEST_F(CloudSaveTest, AnUploadLeavesOnlyOnceTheDeviceKeepsWhatItSends) {
    Preferences::Values kept;
    // Records the preferences each time the device keeps them, so that the copy holds only what
    // would outlast a power cut, not what is merely in memory.
    device.preferences.SetKeeper([&] { kept = device.preferences.All(); });
    StartUp();
    Earn(7);
    Upload();
    ASSERT_EQ(CloudProgress(), 7);
    EXPECT_EQ(ProgressOf(Preferences(kept).GetString(GameDefine::SaveKey_Save())), 7);

    // A power cut leaves what the device kept: it knows the cloud copy for its own, and asks nothing.
    Stop();
    device.preferences = Preferences(kept);
    Relaunch();
    EXPECT_FALSE(AsksAboutConflict());
    EXPECT_EQ(Progress(), 7);
}

TEST_F(CloudSaveTest, ChangesInTheSecondOfAnUploadAreKept) {
    StartUp();
    Earn(1);
    Send<Call_Playfab_Save>();
    // Earned after the upload was sent but before its answer. Save times count whole seconds, so
    // this change can bear the same time as the upload and must still not be taken for saved: 1 +
    // 2 = 3.
    Earn(2);
    Settle();
    Relaunch();
    EXPECT_EQ(Progress(), 3);
}

TEST_F(CloudSaveTest, AnUploadWithoutAnAnswerIsNoConflict) {
    StartUp();
    Earn(1);
    // The cloud now holds a copy that the device never heard was accepted. On the next start it
    // has to know that copy for its own and keep its later 1 + 2 + 4 = 7 without asking.
    LoseUploadAnswer();
    Upload();
    // The network stays away while the game plays on.
    for (const int amount : {2, 4}) {
        Advance(3, 0.3f);
        Earn(amount);
        FailUpload();
        Upload();
    }
    Relaunch();
    EXPECT_FALSE(AsksAboutConflict());
    EXPECT_EQ(Progress(), 7);
}

TEST_F(CloudSaveTest, ADeviceWhoseClockIsBehindIsNotOverwritten) {
    constexpr int Hour = 3600;
    // The first device saves with its clock an hour ahead, so the second one's later save bears an
    // earlier time. Comparing times alone would let the first device's 1 replace the 3 in the
    // cloud; it has to ask.
    device.clock.elapsedSeconds += Hour;
    StartUp();
    Earn(1);
    Upload();
    device.clock.elapsedSeconds -= Hour;
    SwitchDevice();
    Earn(2);
    Upload();
    device.clock.elapsedSeconds += Hour;
    SwitchDevice();
    ASSERT_TRUE(AsksAboutConflict());
    SendAndSettle<Call_Playfab_UserDataLoad>();
    EXPECT_EQ(Progress(), 3);
}

TEST_F(CloudSaveTest, AServerRestoredFromABackupTakesNoProgressAway) {
    StartUp();
    Earn(1);
    Upload();
    backend::Values backup;
    for (const char* key : {DataKey::Save, DataKey::SaveTime, DataKey::SaveCount}) backup[key] = Cloud(key);
    Earn(2);
    Upload();
    // Puts the older copy back, progress 1 with its own time and count, while the device still
    // holds 1 + 2 = 3.
    TakeOver()->Do(&backend::Client::UpdateUserData, backup);
    Relaunch();
    EXPECT_EQ(startsCompleted, 1);
    EXPECT_EQ(Progress(), 3);
}

TEST_F(CloudSaveTest, TheLargestSaveFitsTheServicesLimits) {
    SignIn();
    FixtureSave(Fixture::Capped)->Save();
    Relaunch();
    SendAndSettle<Call_Playfab_Save_Purchase>();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>());
    EXPECT_EQ(Data_Save::FromJson(Cloud(DataKey::Save))->Level, FixtureSave(Fixture::Capped)->Level);
}

/// Each piece of progress is one bit.
TEST_F(CloudSaveTest, TwoDevicesLoseNothingWithoutAsking) {
    constexpr int Histories = 8;
    constexpr int Runs = 20;
    SeededRandom random(5);
    const auto chance = [&](int percent) { return random.NextInt(0, 100) < percent; };
    int conflicts = 0;
    for (int history = 0; history < Histories; ++history) {
        // A new account, for which neither device has a save.
        if (account) Operator().DeleteAccount(account->PlayFabID);
        // What each device is expected to hold by itself. Every run earns bits of its own, bits 6
        // and 7 in run 3 for example, so a lost piece shows up as a missing bit; 20 runs reach bit
        // 39, which fits.
        std::array<int64_t, 2> local{};
        size_t current = 0;
        for (int run = 0; run < Runs; ++run) {
            SCOPED_TRACE(testing::Message() << history << " " << run);
            const bool other = chance(50);
            current ^= other;
            other ? SwitchDevice() : Relaunch();
            const int64_t cloud = CloudProgress();
            if (AsksAboutConflict()) {
                ++conflicts;
                // Quitting instead of answering must leave both copies alone, so the expectation
                // for this device stays as it was.
                if (chance(30)) {
                    SendAndSettle<Call_Playfab_Save_Quit>();
                    ASSERT_EQ(CloudProgress(), cloud);
                    continue;
                }
                SendAndSettle<Call_Playfab_UserDataLoad>();
                // The player chose the cloud copy and gave up the local one, so only the cloud's
                // bits are expected below.
                local[current] = 0;
            }
            ASSERT_EQ(startsCompleted, 1);
            // Without a question, the result must hold all the bits of both copies: the game may
            // pick one silently only if it contains the other.
            ASSERT_EQ(Progress(), local[current] | cloud);

            Earn(int64_t{1} << (2 * run));
            // The faults queue up, and one that no upload meets in this run can strike in a later
            // one. A takeover in between makes the uploads that follow it come from a replaced
            // session.
            if (chance(20)) FailUpload();
            if (chance(20)) LoseUploadAnswer();
            if (chance(20)) TakeOver();
            if (chance(70)) Upload();
            if (chance(20)) FailUpload();
            if (chance(30)) Upload();
            if (chance(50)) Earn(int64_t{2} << (2 * run));
            local[current] = Progress();
        }
    }
    // Guards the test itself: a random course that hardly ever led to a conflict would prove
    // little.
    EXPECT_GT(conflicts, Histories);
}

TEST_F(CloudSaveTest, AReplacedDeviceStopsAndCannotOverwrite) {
    StartUp();
    TakeOver();
    Advance(25, 0.25f);
    EXPECT_EQ(Time::TimeScale(), 0);
    Earn(1);
    Upload();
    // The device has noticed the takeover by now, so the upload is not even sent.
    EXPECT_EQ(Uploads(), 0);
    EXPECT_EQ(CloseDialog(), Text(TextManager::Text_Msg_SessionExpired));
    EXPECT_TRUE(device.system.quit);

    Relaunch();
    TakeOver();
    // Coming back to the foreground checks the session at once, without the wait needed above.
    SetFocus(true);
    Settle();
    EXPECT_EQ(CloseDialog(), Text(TextManager::Text_Msg_SessionExpired));

    Relaunch();
    // The other session writes the same stamp, so comparing stamps reveals nothing. The upload
    // itself has to be turned away, and the cloud stays at 0.
    TakeOver(Cloud(DataKey::SessionStamp));
    Upload();
    EXPECT_EQ(CloudProgress(), 0);
    EXPECT_EQ(CloseDialog(), Text(TextManager::Text_Msg_SessionExpired));
}

TEST_F(CloudSaveTest, AnUnreadableCopyNeverReplacesAGoodOne) {
    StartUp();
    Earn(4);
    Upload();
    Launch();
    // Cuts the device's own copy off in the middle, so the game has to fall back on the 4 in the
    // cloud and log one error.
    device.preferences.SetString(account->PlayFabID, "{\"Level\": 3");
    StartUp();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Progress(), 4);

    for (const char* broken : {"{\"Level\"", "{}", "[]"}) {
        TakeOver()->Do(&backend::Client::UpdateUserData,
                       backend::Values{{DataKey::Save, broken}, {DataKey::SaveTime, "2099/01/01 00:00:00"}});
        Relaunch();
        SendAndSettle<Call_Playfab_UserDataLoad>();
        TakeErrors();
        EXPECT_EQ(Progress(), 4) << broken;
    }
}

TEST_F(CloudSaveTest, OnlyUrgentSavesPassTheWindow) {
    StartUp();
    Earn(1);
    Send<Call_Playfab_Save>();
    Advance(1);
    // This ordinary save comes too soon after the first and is held back; the save on quitting is
    // not, and brings the cloud to 1 + 2 = 3.
    Send<Event_Time_UpdateMinute>();
    EXPECT_EQ(Uploads(), 1);
    Earn(2);
    Send<Call_Playfab_Save_Quit>();
    // The game must stay open until the upload is answered, or the last progress could be lost.
    EXPECT_FALSE(device.system.quit);
    Settle();
    EXPECT_TRUE(device.system.quit);
    EXPECT_EQ(CloudProgress(), 3);
    EXPECT_EQ(line->Count(Call::WritePlayerEvent, "player_saveinfo"), 1);
}

TEST_F(CloudSaveTest, QuitAndUpdateNeverLeaveTheGameFrozen) {
    // Nothing has been loaded yet, so there is nothing to upload and the game quits at once.
    Send<Call_Playfab_Save_Quit>();
    EXPECT_TRUE(device.system.quit);

    Relaunch();
    Earn(1);
    const auto confirmations = Collect<Event_PlayFab_Save>();
    FailUpload();
    // The update is asked for with time stopped. When its upload fails, the game must run again
    // and no page may open.
    Time::SetTimeScale(0);
    SendAndSettle<Call_Playfab_Save_Update>();
    CloseDialog();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(device.system.openedUrls.empty());

    FailUpload();
    SendAndSettle<Call_Playfab_Save_Quit>();
    EXPECT_TRUE(device.system.quit);
    EXPECT_TRUE(confirmations->empty());

    SendAndSettle<Call_Playfab_Save_Update>();
    EXPECT_EQ(device.system.openedUrls.size(), 1u);

    Operator().SetTitleData(backend::TitleKey::Maintenance, "Closed");
    SendAndSettle<Call_PlayFab_MaintenanceCheck_Interval>();
    // During maintenance a failed update must not set time going again, unlike the failure above.
    FailUpload();
    SendAndSettle<Call_Playfab_Save_Update>();
    EXPECT_EQ(Time::TimeScale(), 0);
}

}  // namespace
