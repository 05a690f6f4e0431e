/*
 * Covers what the service stores for players and what the operator publishes to them: player data,
 * title data, news, events and reports. Most tests write through a client or the operator and read
 * back through the other side or another player. Refused requests are followed by a read, to show
 * that they left nothing behind. The clock is the fixture's own and moves only when a test sets
 * it, so times can be compared exactly.
 */
#include <fmt/format.h>

#include "backend/service/ServiceTest.h"

namespace backend {

TEST_P(ServiceTest, PlayerDataIsWrittenWholeAndOthersSeeOnlyThePublicKeys) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob");
    // The save mixes Korean letters, both kinds of quotes, a backslash and a colon, which must
    // come through JSON and the database unchanged.
    const Values values{{"Save", R"({"한":"\"'\\ :1"})"}, {"SaveTime", ""}, {"OpenData", "o"}, {"PvPData", "p"}};
    const Keys keys{"Save", "SaveTime", "OpenData", "PvPData", "Inbox", "DC"};
    ann.Do(&Client::UpdateUserData, values);
    // Players may not write their inbox this way. The refusal covers the whole request, so the
    // read below finds no "DC" either.
    EXPECT_EQ(ann.ErrorOf(&Client::UpdateUserData, Values{{"DC", "written first"}, {"Inbox", "[]"}}), 1000);
    EXPECT_EQ(ann.Read(keys), values);
    EXPECT_EQ(bob.Read(keys), Values());
    EXPECT_EQ(bob.Do<Values>(&Client::GetUserDataOf, ann.id, keys), (Values{{"OpenData", "o"}, {"PvPData", "p"}}));
}

TEST_P(ServiceTest, AReplacedDeviceReadsTheStampButCannotSaveOrClaim) {
    // Two devices with the same credential share one account, which is why the mail sent to old.id
    // can be claimed by the second.
    TestPlayer &old = Device("ann"), &next = Device("ann");
    const int64_t mail = admin.SendMail(old.id, {"Gift", 1, 0, 10, 7});
    old.Do(&Client::UpdateUserData, Values{{"SI", "100"}});
    old.Do(&Client::UpdateUserData, Values{{"Save", "old"}});
    next.Do(&Client::UpdateUserData, Values{{"SI", "200"}});
    next.Do(&Client::RefreshToken);
    next.Do(&Client::UpdateUserData, Values{{"Save", "next"}});

    // A new token does not bring the old device back: its saves and claims stay refused, while
    // reading still works.
    old.Do(&Client::RefreshToken);
    EXPECT_EQ(old.ErrorOf(&Client::UpdateUserData, Values{{"Save", "stale"}}), ErrorCode::SessionReplaced);
    EXPECT_EQ(old.ErrorOf(&Client::RemoveInboxItem, mail), ErrorCode::SessionReplaced);
    EXPECT_EQ(old.Read({"SI", "Save"}), (Values{{"SI", "200"}, {"Save", "next"}}));
    // Succeeds only because the refused claim above left the mail in place.
    EXPECT_EQ(next.ErrorOf(&Client::RemoveInboxItem, mail), 0);
}

TEST_P(ServiceTest, TitleDataAndNewsComeFromTheOperator) {
    TestPlayer& ann = Device("ann");
    admin.SetTitleData("Version", "1.0.0");
    admin.SetTitleData("Masters", "x");
    admin.SetTitleData("NewMaintenance", "soon");
    // An empty value takes the key out of the answer.
    admin.SetTitleData("NewMaintenance", "");
    // No keys means all of them, but the list of masters is still withheld.
    EXPECT_EQ(ann.Do<Values>(&Client::GetTitleData, Keys{}), (Values{{"Version", "1.0.0"}}));
    EXPECT_EQ(ann.Do<Values>(&Client::GetTitleData, Keys{"Version"}), (Values{{"Version", "1.0.0"}}));
    admin.SetTitleData("Version", "");

    for (int item = 1; item <= 12; ++item) admin.AddNews(std::to_string(item), "body");
    admin.RemoveNews(12);
    const auto news = ann.Do<std::vector<NewsItem>>(&Client::GetNews);
    // Removing the twelfth leaves eleven, of which the latest ten are returned, newest first: "11"
    // down to "2".
    ASSERT_EQ(news.size(), 10u);
    EXPECT_EQ(news.front().title, "11");
    EXPECT_EQ(news.front().timestamp, now);
}

TEST_P(ServiceTest, OnlyTheLatestEventsAndReportsAreKept) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob");
    // Five more than are kept, so 0 to 4 are dropped and 54 is the latest.
    for (int index = 0; index < 55; ++index) {
        EXPECT_TRUE(ann.client.WritePlayerEvent("player_saveinfo", fmt::format(R"({{"U_L":{}}})", index), {}));
        ann.Do(&Client::ReportPlayer, bob.id, fmt::format("[chat]:{}", index));
    }
    // A body that is not valid JSON is refused at once and takes no place among the fifty.
    EXPECT_FALSE(ann.client.WritePlayerEvent("player_saveinfo", "{broken", {}));
    ASSERT_EQ(admin.EventsOf(ann.id).size(), 50u);
    // Events are listed oldest first, reports newest first.
    EXPECT_EQ(admin.EventsOf(ann.id).back().body, R"({"Data":{"U_L":54}})");
    ASSERT_EQ(admin.Reports(100).size(), 50u);
    EXPECT_EQ(admin.Reports(1).at(0).comment, "[chat]:54");

    now = now.AddSeconds(31 * Day);
    // The temporary backend starts on the same database with the clock 31 days on, and ends with
    // this statement. Starting it is enough for the old events to be gone.
    EmbeddedBackend({.folder = database.Folder(), .now = [this] { return now; }, .database = database.Location()});
    EXPECT_TRUE(admin.EventsOf(ann.id).empty());
}

TEST_P(ServiceTest, MalformedRequestsGetAnErrorAndChangeNothing) {
    TestPlayer& ann = Device("ann");
    const std::string token = TokenOf("ann");
    // Each body breaks one rule. Of the large numbers, 4294967301 is 2^32 + 5 and would pass as 5
    // if cut to 32 bits, and 18446744073709551615 would become -1 as a signed 64-bit value. The
    // pair of Stage and Gold must fail as a whole, though Stage alone is valid, as the empty
    // statistics at the end confirm.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"UpdateUserData", "", 1000},
        {"UpdateUserData", "[]", 1000},
        {"UpdateUserData", R"({"values":{"Save":1}})", 1000},
        {"UpdateUserData", R"({"values":{"Save":"cut\u0000short"}})", 1000},
        {"UpdateUserData", "{\"values\":{\"Save\":\"\xff\"}}", 1000},
        {"UpdateUserData", R"({"values":{"Save":")" + std::string(100'000, 'x') + "\"}}", 1000},
        {"WritePlayerEvent", R"({"name":"e","body":{"a":)" + std::string(90'000, '[') + std::string(90'000, ']') + "}}",
         1000},
        {"UpdateStatistics", R"({"statistics":[{"name":"Stage","value":5},{"name":"Gold","value":1}]})", 1000},
        {"UpdateStatistics", R"({"statistics":[{"name":"Stage","value":4294967301}]})", 1000},
        {"UpdateStatistics", R"({"statistics":[{"name":"Stage","value":18446744073709551615}]})", 1000},
        {"GetLeaderboard", R"({"board":"Stage","count":101})", 1000},
        {"GetLeaderboardAroundPlayer", R"({"board":"Stage","count":0})", 1000},
        {"Script/AddInboxItem", R"({"record":true,"arguments":{"N":"x","T":1,"I":0,"A":1,"E":2147483647}})", 1000},
        {"Script/ClearInbox", "{}", 1000},
        {"Script/Missing", "{}", 1136},
        {"SetTitleData", "{}", 1000},
    };
    for (const auto& [call, body, code] : cases) {
        EXPECT_EQ(Raw(call, token, body)["error"]["code"], code) << call << ' ' << body.substr(0, 80);
        // The token is judged before the call and its body: even a missing call gives 1074 here,
        // not 1136.
        EXPECT_EQ(Raw(call, "not a token", body)["error"]["code"], 1074) << call;
    }
    EXPECT_EQ(admin.PlayerDataOf(ann.id), Values());
    EXPECT_TRUE(admin.EventsOf(ann.id).empty());
    EXPECT_TRUE(ann.SignIn("ann").statistics.empty());
}

TEST_P(ServiceTest, ADatabaseFromANewerProgramIsRefused) {
    // A migration number beyond those the program knows marks the database as newer.
    Database(database.Location()).Execute("INSERT INTO migrations VALUES (999)");
    EXPECT_THROW(Operator{database.Location()}, DatabaseError);
}

}  // namespace backend
