/*
 * Covers the backend that runs inside the game's process, and the parts around it: patches, the
 * device's secret and the rate limit. Clients get their answers from Poll, so the tests control
 * when callbacks run by choosing when to poll. Tests that need the state to outlive a backend let
 * it end, then open the same folder again. The patch tests follow a bundle from publishing to
 * verification, and then try altered bundles one by one.
 */
#include <fstream>

#include "backend/protocol/PatchBundle.h"
#include "backend/protocol/PatchOverrides.h"
#include "backend/protocol/Secrets.h"
#include "backend/service/RateLimits.h"
#include "backend/service/ServiceTest.h"
#include "backend/support/FaultyConnection.h"

namespace backend {

TEST(Embedded, AnswersComeOnlyFromALaterPollAndNeverToADeadClient) {
    TemporaryFolder folder;
    EmbeddedBackend backend({.folder = folder.Path(), .stepped = true});
    FaultyConnection connection(backend.Connect());
    // The news answer comes one poll late and holds a number where a news item belongs, so it must
    // end in the error handler, with code 2.
    connection.Add({.call = Call::GetNews, .answer = R"({"result":{"news":[1]}})", .latePolls = 1});
    auto client = std::make_unique<Client>(connection);
    std::string order;
    client->GetNews().Then({}, [&](const Error& error) { order += fmt::format("news{} ", error.code); });
    client->SignIn({TestPlayer::CredentialOf("ann")})
        .Then(
            [&](const SignInResult&) {
                order += "in ";
                // Called from within the first poll, this must be answered in the second and not
                // at once.
                client->ServerTime().Then([&](int64_t) { order += "time "; }, {});
            },
            {});
    // The order is compared before each poll: nothing at first, then the sign-in, then the late
    // news and the time.
    for (const char* expected : {"", "in ", "in news2 time "}) {
        EXPECT_EQ(order, expected);
        connection.Poll();
    }
    client->ServerTime().Then([](int64_t) { FAIL(); }, [](const Error&) { FAIL(); });
    // The request is still open when its client goes. The next poll must run neither of its
    // handlers.
    client.reset();
    connection.Poll();
}

TEST(Embedded, StorageNeverBlocksTheCallerAndPendingSavesSurviveTheEnd) {
    TemporaryFolder folder;
    const std::string file = folder.Path() / "backend.db";
    std::string account;
    {
        EmbeddedBackend backend({.folder = folder.Path()});
        TestPlayer ann(backend.Connect());
        // Signing in needs an answer, so it has to come before the database is locked.
        account = ann.SignIn("ann").accountId;
        Database other(file);
        // This second connection holds its transaction open while 200 requests are made and
        // polled. A call that waited for the database would hang here, and an early answer would
        // reach the failing handlers.
        other.Transaction([&] {
            const auto unexpected = [](auto...) { ADD_FAILURE() << "Answered while the database was locked."; };
            for (int save = 1; save <= 100; ++save) {
                ann.client.UpdateUserData({{"Save", std::to_string(save)}}).Then(unexpected, unexpected);
                ann.client.UpdateUserData({{"Save", "refused"}, {"Unknown", ""}}).Then(unexpected, unexpected);
                ann.client.Poll();
            }
        });
    }
    // The block above has ended the backend, which had to write the waiting saves first. The last
    // valid one is 100; the "refused" values came with an unknown key and were dropped whole.
    EXPECT_EQ(Operator(file).PlayerDataOf(account), (Values{{"Save", "100"}}));
}

TEST(Embedded, OnlyANewDatabaseGetsRivals) {
    TemporaryFolder folder;
    // Both rounds use one folder. The second backend finds the first one's database and must not
    // add its own rival, so the board still has one row, named "First".
    for (const char* name : {"First", "Second"}) {
        const Rival rival{name, "1#2", {{"PvPData", "save"}}, {{Board::PvP, 300}}};
        EmbeddedBackend backend({.folder = folder.Path(), .rivals = [&] { return std::vector{rival}; }});
        TestPlayer ann(backend.Connect());
        ann.SignIn("ann");
        const auto board = ann.Do<BoardEntries>(&Client::GetLeaderboard, Board::PvP, 10);
        ASSERT_EQ(board.size(), 1u);
        EXPECT_EQ(board[0].displayName + board[0].avatar, "First1#2");
        EXPECT_EQ(ann.Do<Values>(&Client::GetUserDataOf, board[0].accountId, Keys{"PvPData"}), rival.data);
    }
}

TEST(Patch, APublishedPatchIsFoundFetchedAndVerified) {
    TemporaryFolder folder;
    EmbeddedBackend backend({.folder = folder.Path(), .stepped = true});
    const PatchKeys keys = MakePatchKeys();
    Operator& admin = backend.GetOperator();
    admin.PublishPatch({"1.0.0", "released", keys.privateKey}, backend.PatchFolder());
    // The last field puts the bundle on trial. It is listed under "Dev", beside the released one
    // of the same version under "Dis".
    admin.PublishPatch({"1.0.0", "on trial", keys.privateKey, true}, backend.PatchFolder());
    // The version may not lead out of the patch folder.
    EXPECT_THROW(admin.PublishPatch({"../1", "", keys.privateKey}, backend.PatchFolder()), Refusal);

    const auto connection = backend.Connect();
    // Fetches over a connection on which nobody has signed in. One poll delivers the answer, and
    // no file leaves the result empty.
    const auto fetch = [&](const std::string& address) {
        std::optional<std::string> file;
        connection->Get(address, [&](auto answer) { file = answer; });
        connection->Poll();
        return file;
    };
    const Json hotfix = Json::parse(admin.TitleData().at("Hotfix"));
    ASSERT_EQ(hotfix.at("Dev").size(), 1u);
    EXPECT_EQ(VerifyPatch(fetch(hotfix["Dis"][0]["U"]).value(), "1.0.0", keys.publicKey), "released");
    // The one on trial goes to the masters only.
    EXPECT_FALSE(fetch(hotfix["Dev"][0]["U"]));
    TestPlayer master(backend.Connect());
    master.SignIn("master");
    admin.SetTitleData(TitleKey::Masters, master.id);
    // The outer optional tells whether an answer has come, the inner one whether it held a file.
    std::optional<std::optional<std::string>> trial;
    master.client.Download(hotfix["Dev"][0]["U"]).Then([&](auto file) { trial = file; });
    master.Await([&] { return trial.has_value(); });
    EXPECT_EQ(VerifyPatch(trial->value(), "1.0.0", keys.publicKey), "on trial");

    // A link inside the patch folder that points to the database must not be followed.
    std::filesystem::create_symlink(folder.Path() / "backend.db", backend.PatchFolder() / "link");
    for (const char* address : {"/patches/../backend.db", "/patches/link", "/patches/", "/backend.db", "http://x/y"}) {
        EXPECT_FALSE(fetch(address)) << address;
    }
}

TEST(Patch, AnyChangeToABundleAnotherVersionOrAnotherKeyFailsTheCheck) {
    const PatchKeys keys = MakePatchKeys();
    const std::string bundle = SignPatch("1.2.1", "{}", keys.privateKey);
    ASSERT_EQ(VerifyPatch(bundle, "1.2.1", keys.publicKey), "{}");
    // Flips the lowest bit of every byte in turn, and cuts the bundle at every length from zero to
    // one short of whole.
    for (size_t index = 0; index < bundle.size(); ++index) {
        std::string changed = bundle;
        changed[index] ^= 1;
        EXPECT_FALSE(VerifyPatch(changed, "1.2.1", keys.publicKey)) << index;
        EXPECT_FALSE(VerifyPatch(bundle.substr(0, index), "1.2.1", keys.publicKey)) << index;
    }
    EXPECT_FALSE(VerifyPatch(bundle + " ", "1.2.1", keys.publicKey));
    EXPECT_FALSE(VerifyPatch(bundle, "1.2.1", MakePatchKeys().publicKey));
    EXPECT_FALSE(VerifyPatch(bundle, "1.2.1", ""));
    // Versions are compared whole: neither a longer one that begins the same nor a shorter one
    // passes.
    for (const char* other : {"1.2.10", "1.2", "", "1.2.1\n"})
        EXPECT_FALSE(VerifyPatch(bundle, other, keys.publicKey)) << other;

    // Another version's bundle, relabelled.
    std::string relabelled = SignPatch("1.2.0", "{}", keys.privateKey);
    // Both versions have five characters, so only the label changes and the rest of the bundle
    // keeps its layout. The check must still fail, because the signature covers the version.
    relabelled.replace(relabelled.find("1.2.0"), 5, "1.2.1");
    EXPECT_FALSE(VerifyPatch(relabelled, "1.2.1", keys.publicKey));
    EXPECT_THROW(SignPatch("1.2.1\n", "{}", keys.privateKey), std::invalid_argument);
}

TEST(Patch, OverridesAreReadStrictly) {
    const auto overrides = PatchOverrides::TryParse(
        R"({"cells":[{"table":"Stage","row":2,"column":"boss_time","value":"45"}],"texts":[{"key":180,"en":"Hi"}]})");
    ASSERT_TRUE(overrides);
    EXPECT_EQ(overrides->cells.at(0).value, "45");
    EXPECT_EQ(overrides->texts.at(0).en, "Hi");
    // A language that is left out stays unset, so it can be told from an empty text.
    EXPECT_FALSE(overrides->texts.at(0).ko);
    for (const char* text : {"", "[]", R"({"cells":{}})", R"({"texts":[{"en":"no key"}]})"}) {
        EXPECT_FALSE(PatchOverrides::TryParse(text)) << text;
    }
}

TEST(DeviceSecret, IsMadeOncePrivateAndNeverReplaced) {
    TemporaryFolder folder, otherDevice;
    const auto secret = DeviceSecret(folder.Path());
    ASSERT_TRUE(secret);
    EXPECT_EQ(DeviceSecret(folder.Path()), secret);
    EXPECT_NE(DeviceSecret(otherDevice.Path()), secret);
    const auto file = folder.Path() / "account.secret";
    EXPECT_EQ(status(file).permissions(), std::filesystem::perms(0600));
    // The temporary stream closes at the end of the statement, so the damaged text is on disk
    // before the next read. That read must report failure and not make a new secret, which would
    // belong to another account.
    std::ofstream(file) << "damaged";
    EXPECT_FALSE(DeviceSecret(folder.Path()));
}

TEST(RateLimit, AllowsABurstAndThenTheSteadyRateForEachKey) {
    // A burst of 3, then 2 a second, with times in milliseconds. After the burst at 0, 400 has
    // earned 0.8 of a call, too little; 600 has earned 1.2, which pays for one call and leaves 0.2
    // for the next, too little again. Key "b" has its own allowance.
    RateLimit limit(3, 2);
    for (int call = 0; call < 3; ++call) limit.Charge("a", 0);
    EXPECT_THROW(limit.Charge("a", 400), Refusal);
    EXPECT_NO_THROW(limit.Charge("b", 400));
    EXPECT_NO_THROW(limit.Charge("a", 600));
    EXPECT_THROW(limit.Charge("a", 600), Refusal);
}

}  // namespace backend
