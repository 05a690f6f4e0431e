/*
 * Runs the start-up chain under failing calls, maintenance, version changes and good or spoiled
 * patches, and reads the outcome from the dialogs, the quit flag and the number of completed
 * starts. Each launch makes a new connection, so a fault has to be added after Launch and before
 * the message whose calls it should hit. Patches are signed with a key pair that the fixture
 * makes, and the game gets the public half through patchKey. One separate test checks how version
 * texts are matched.
 */
#include <fstream>

#include "backend/protocol/PatchBundle.h"
#include "backend/protocol/VersionText.h"
#include "engine/ShippedFiles.h"
#include "frame/settings/AppSettings.h"
#include "online/OnlineTest.h"
#include "tables/Stage.h"

namespace {

namespace TitleKey = backend::TitleKey;

class StartUpTest : public OnlineTest {
protected:
    // One table cell and one text, so that IsPatched can tell whether both kinds of override have
    // arrived.
    static constexpr char Overrides[] =
        R"({"cells": [{"table": "Stage", "row": 0, "column": "boss_time", "value": "4321"}],
                                           "texts": [{"key": 180, "ko": "고침"}]})";

    // The base class has already launched once by now, so the key counts from the next launch on.
    StartUpTest() { patchKey = keys.publicKey; }

    std::filesystem::path Publish(const std::string& overrides = Overrides, bool mastersOnly = false) {
        return Operator().PublishPatch({AppSettings::Version(), overrides, keys.privateKey, mastersOnly},
                                       service.PatchFolder());
    }
    static bool IsPatched() { return Table::Stage::GetEntity(0).boss_time == 4321 && Text(180) == "고침"; }
    std::filesystem::path StoredPatch() { return device.system.DataFolder() / ("hotfix" + AppSettings::Version()); }
    // Swaps four characters for four others, so the bundle keeps its length and only its content
    // differs from what was signed. The text must contain "4321", or replace throws.
    static void Tamper(const std::filesystem::path& file) {
        std::string bundle = ReadFile(file).value();
        bundle.replace(bundle.rfind("4321"), 4, "9999");
        std::ofstream(file, std::ios::binary) << bundle;
    }
    // The Quit flag is read first because CloseDialog takes the dialog away. The game quits only
    // through the callback that runs there.
    void ExpectFatal(const std::string& content) {
        EXPECT_TRUE(!dialogs.empty() && dialogs.front().Quit);
        EXPECT_EQ(CloseDialog(), content);
        EXPECT_TRUE(device.system.quit);
        EXPECT_EQ(startsCompleted, 0);
    }

    /// Starts with the fault on each call of the chain in turn; the player closes whatever dialog appears.
    void StartWithEachCall(backend::Fault fault) {
        StartUp();
        // One point is uploaded and two more stay on the device, so the device holds 3 and the
        // cloud 1 before each faulty start.
        Earn(1);
        Upload();
        Earn(2);
        Launch();
        SignIn();
        // A run without faults counts the calls that the chain makes after sign-in, which sets how
        // many places the loop has to break.
        const size_t before = line->Requests().size();
        SendAndSettle<Call_PlayFab_VersionCheck>();
        const auto calls = static_cast<int>(line->Requests().size() - before);
        // Guards against a loop that passes because it had hardly anything to break.
        ASSERT_GE(calls, 7);

        for (fault.skip = 0; fault.skip < calls; ++fault.skip) {
            SCOPED_TRACE(fault.skip);
            Launch();
            SignIn();
            // Added after sign-in, so skip counts from the first call of the version check.
            line->Add(fault);
            Send<Call_PlayFab_VersionCheck>();
            for (int second = 0; second < 30; ++second) {
                Advance(1, 0.1f);
                // The list is emptied before the callbacks run, because a callback may start a
                // retry that opens a new dialog. That one is closed a second later.
                for (const Msg_CommonPopup& dialog : std::exchange(dialogs, {})) dialog.Callback(true);
            }
            // Exactly one: a repeated call must neither stop the chain nor finish it twice.
            ASSERT_EQ(startsCompleted, 1);
            // The device's newer progress wins over the cloud's, and the start itself does not
            // upload it.
            EXPECT_EQ(Progress(), 3);
            EXPECT_EQ(CloudProgress(), 1);
            EXPECT_TRUE(popups.empty());
            EXPECT_FALSE(device.system.quit);
            EXPECT_EQ(Time::TimeScale(), 1);
        }
    }

    backend::PatchKeys keys = backend::MakePatchKeys();
};

TEST_F(StartUpTest, SurvivesEachCallFailing) { StartWithEachCall({.error = Outage}); }
// Three faults in a row also hit the retries, so the chain has to recover more than once.
TEST_F(StartUpTest, SurvivesEachCallFailingAgainAndAgain) { StartWithEachCall({.times = 3, .error = Outage}); }
TEST_F(StartUpTest, SurvivesEachAnswerBeingLate) { StartWithEachCall({.latePolls = 150}); }
TEST_F(StartUpTest, SurvivesEachAnswerBeingUnreadable) { StartWithEachCall({.answer = "<html>"}); }

TEST_F(StartUpTest, AnEmptyServerTimeIsAnErrorOnlyAtTheStart) {
    // The call succeeds but carries no time. The fault is used up by then, so closing the dialog
    // lets the second attempt complete the start.
    line->Add({.call = Call::ServerTime, .answer = R"({"result": {}})"});
    StartUp();
    EXPECT_EQ(startsCompleted, 0);
    CloseDialog();
    EXPECT_EQ(startsCompleted, 1);

    // Once the game is running, a failed time request opens no dialog, and the good one after it
    // does not complete the start again.
    line->Add({.call = Call::ServerTime, .error = Outage});
    SendAndSettle<Call_Playfab_ServerTime>();
    SendAndSettle<Call_Playfab_ServerTime>();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(startsCompleted, 1);
}

TEST_F(StartUpTest, MaintenanceStopsEveryoneButTheMasters) {
    StartUp();
    Earn(5);
    Operator().SetTitleData(TitleKey::Maintenance, "Back at noon");
    // No message is sent here: the running game has to find the notice by itself, stop the time
    // and upload the five points first.
    Advance(130, 0.25f);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(CloudProgress(), 5);
    EXPECT_EQ(CloseDialog(), "Back at noon");

    Relaunch();
    ExpectFatal("Back at noon");

    // The id stands between two others, so it has to be found within the list.
    Operator().SetTitleData(TitleKey::Masters, "first," + account->PlayFabID + ",last");
    Publish(Overrides, /*mastersOnly=*/true);
    Relaunch();
    // Long enough to show that a master is not stopped after the start either.
    Advance(70, 0.25f);
    EXPECT_EQ(startsCompleted, 1);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(IsPatched());
}

TEST_F(StartUpTest, AnotherRequiredVersionLeadsToTheStore) {
    StartUp();
    // The longer number contains the game's own version, so a plain text search would wrongly
    // accept it.
    Operator().SetTitleData(TitleKey::Version, AppSettings::Version() + "1");
    SendAndSettle<Call_PlayFab_VersionCheck_Interval>();
    EXPECT_EQ(popups.at(0).PopupName, "UIPopup_Update");

    Relaunch();
    EXPECT_EQ(CloseDialog(), Text(TextManager::Text_Msg_BuildUpdate));
    EXPECT_EQ(device.system.openedUrls.size(), 1u);
    EXPECT_EQ(startsCompleted, 0);
}

TEST(VersionText, NamesAVersionOnlyWhole) {
    // An empty text accepts any version. Otherwise the version has to stand by itself, whatever
    // letters, commas or slashes surround it.
    for (const char* text : {"", "1.2.1", "v1.2.1.", "1.2.10, 1.2.1", "1.2.0/1.2.1/1.3"}) {
        EXPECT_TRUE(backend::AcceptsVersion(text, "1.2.1")) << text;
    }
    // Each text here that contains 1.2.1 has it as part of a longer number. A single space is not
    // empty and names no version.
    for (const char* text : {"1.2.10", "11.2.1", "1.2.1.5", "3.1.2.1", "1.2", " "}) {
        EXPECT_FALSE(backend::AcceptsVersion(text, "1.2.1")) << text;
    }
    EXPECT_FALSE(backend::AcceptsVersion("1.2.0, 1.2.1", ""));
}

TEST_F(StartUpTest, AGoodPatchIsFetchedOnceAndOutlastsItsEntry) {
    Publish(Overrides, /*mastersOnly=*/true);
    Relaunch();
    EXPECT_FALSE(IsPatched());

    Publish();
    Relaunch();
    EXPECT_TRUE(IsPatched());
    EXPECT_EQ(line->Count(backend::Fault::Download), 1);
    EXPECT_EQ(line->Count(Call::UpdateUserData, "\"SI\""), 1);

    // The unchanged entry, none at all, broken JSON and an entry of another shape: in each case
    // the stored patch is applied and nothing is downloaded.
    for (const std::string& entry : {Operator().TitleData().at(TitleKey::Hotfix), std::string(), std::string("{broken"),
                                     std::string(R"({"Dis": [7, {"V": 1}]})")}) {
        Operator().SetTitleData(TitleKey::Hotfix, entry);
        Launch();
        // A launch starts from the shipped tables, and the patch is applied only later in the
        // chain.
        EXPECT_FALSE(IsPatched());
        StartUp();
        EXPECT_TRUE(IsPatched()) << entry;
        EXPECT_EQ(startsCompleted, 1);
        EXPECT_EQ(line->Count(backend::Fault::Download), 0);
    }

    // A new patch without overrides replaces the stored one, which is how earlier changes are
    // taken back.
    Publish("{}");
    Relaunch();
    EXPECT_FALSE(IsPatched());
}

TEST_F(StartUpTest, ATamperedPatchIsDeletedAndNeverApplied) {
    const auto published = Publish();
    Relaunch();
    Tamper(StoredPatch());
    Relaunch();
    ExpectFatal("ERROR(174)");
    // The spoiled copy was deleted at the failed start, so this one downloads the published bundle
    // again.
    Relaunch();
    EXPECT_TRUE(IsPatched());

    // Without a stored copy the game has to download, and now it meets the spoiled bundle there.
    std::filesystem::remove(StoredPatch());
    Tamper(published);
    Relaunch();
    ExpectFatal("ERROR(174)");
    EXPECT_NE(Table::Stage::GetEntity(0).boss_time, 9999);
    EXPECT_FALSE(std::filesystem::exists(StoredPatch()));

    // A bundle signed for another version of the game, here a newer one.
    Launch();
    // The signature itself matches the key, so it is the version that makes the game refuse this
    // bundle.
    line->Add({.call = backend::Fault::Download,
               .answer = backend::SignPatch(AppSettings::Version() + ".1", Overrides, keys.privateKey)});
    StartUp();
    ExpectFatal("ERROR(174)");
    EXPECT_FALSE(IsPatched());
}

TEST_F(StartUpTest, EachOtherPatchFailureHasItsCode) {
    Publish();
    Launch();
    line->Add({.call = backend::Fault::Download, .error = Outage});
    StartUp();
    ExpectFatal("ERROR(176)");

    Launch();
    line->Add({.call = backend::Fault::Download, .answer = ""});
    StartUp();
    ExpectFatal("ERROR(174)");

    // A directory in the file's place keeps the download from being stored. It has to go again
    // before the next case.
    std::filesystem::create_directory(StoredPatch());
    Relaunch();
    ExpectFatal("ERROR(175)");
    std::filesystem::remove(StoredPatch());

    Launch();
    // Correctly signed for this version, but the content cannot be read as overrides, which gives
    // a code of its own.
    line->Add({.call = backend::Fault::Download,
               .answer = backend::SignPatch(AppSettings::Version(), "no overrides", keys.privateKey)});
    StartUp();
    ExpectFatal("ERROR(-83)");

    // Without a public key no bundle can be verified, so the start fails instead of skipping the
    // check.
    patchKey.clear();
    Relaunch();
    ExpectFatal("ERROR(174)");
}

}  // namespace
