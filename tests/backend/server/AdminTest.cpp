/*
 * Runs the operator's command line as a separate process on the database of a live server, then
 * looks at the result through a connected player. One test walks through the everyday commands in
 * an order where later counts depend on earlier steps; the other follows a patch from its key to
 * its download.
 */
#include <fstream>

#include "backend/protocol/PatchBundle.h"
#include "backend/server/ServerTest.h"
#include "tables/Stage.h"

namespace backend {

class AdminTest : public NetworkTest {
protected:
    /// Runs the operator's command and returns its output without the last line break.
    std::string Admin(std::vector<std::string> arguments, bool succeeds = true) {
        // Three entries go in front, so arguments[3] in the failure message is the command's name.
        arguments.insert(arguments.begin(), {SiblingProgram("tireless-admin"), "--database", database.Location()});
        Process process(arguments, database.Folder() / "admin.log");
        EXPECT_EQ(process.Wait() == 0, succeeds) << arguments[3] << ": " << process.Output();
        const std::string output = process.Output();
        return output.substr(0, output.rfind('\n'));
    }

    // The order of these three matters: the server opens the database, and the player connects to
    // the server.
    TestDatabase database{DatabaseKind::SQLite};
    ServerProcess server{database};
    TestPlayer& ann = Player(server, "ann");
};

TEST_F(AdminTest, CommandsReachAPlayerOnARunningServer) {
    ann.Do(&Client::SetDisplayName, "용사 ");
    EXPECT_EQ(Admin({"find", "용사"}), ann.id);

    Admin({"set-title", "Version", "2.0.0"});
    EXPECT_EQ(Admin({"title"}), "Version\t2.0.0");
    Admin({"set-title", "Version", ""});
    // The inner command prints the new item's id, which the outer one removes. That leaves one
    // news item, the one added next.
    Admin({"remove-news", Admin({"add-news", "Oops", "typo"})});
    Admin({"add-news", "Hello", "world"});
    EXPECT_EQ(ann.Do<std::vector<NewsItem>>(&Client::GetNews).size(), 1u);

    EXPECT_EQ(Admin({"seed-rivals"}), "Added 30 rivals.");
    // Seeding again adds nothing, so the command can be repeated on a filled database.
    EXPECT_EQ(Admin({"seed-rivals"}), "Added 0 rivals.");
    // A score for the last stage puts ann among the first three, which the mail to ranks 1 to 3
    // relies on.
    ann.Submit(Board::Stage, Table::Stage::CountEntities());
    Admin({"coupon", "gift", "--title", "A", "--type", "1", "--amount", "1", "--until", "2999/01/01 00:00:00"});
    EXPECT_EQ(ann.Do<CouponResult>(&Client::Coupon, "GIFT"), CouponResult::Applied);
    Admin({"mail", ann.id, "--title", "B", "--type", "1", "--amount", "2"});
    Admin({"mail", ann.id, "--title", "No such item", "--type", "46", "--amount", "2"}, false);
    EXPECT_EQ(Admin({"mail-ranks", "Stage", "1", "3", "--title", "C", "--type", "0", "--amount", "3"}),
              "Sent to 3 players.");
    // The coupon, mail B and rank mail C make three. The mail with the unknown item was refused
    // and adds none.
    EXPECT_EQ(Json::parse(ann.Read({"Inbox"}).at("Inbox")).size(), 3u);
    EXPECT_NE(Admin({"show", ann.id}).find(Call::Coupon), std::string::npos);
    Admin({"reset-board", "Stage"});
    EXPECT_TRUE(ann.Do<BoardEntries>(&Client::GetLeaderboard, Board::Stage, 3).empty());

    // The escape character and U+009B, its one-character form for starting a terminal sequence,
    // must both reach the operator's terminal as question marks, while Korean text passes.
    ann.Do(&Client::ReportPlayer, ann.id, "[chat]:\x1b[2J\u009b야");
    EXPECT_TRUE(Admin({"reports"}).ends_with(ann.id + "\t[chat]:?[2J?야"));
    // An unreadable date must make the command fail, not turn into a ban without an end.
    Admin({"ban", ann.id, "Rude", "--until", "tomorrow"}, false);
    Admin({"ban", ann.id, "Rude"});
    EXPECT_EQ(ann.ErrorOf(&Client::GetNews), 1002);
    Admin({"unban", ann.id});
    EXPECT_EQ(ann.ErrorOf(&Client::GetNews), 0);
    Admin({"delete-account", ann.id});
    EXPECT_EQ(ann.ErrorOf(&Client::GetNews), 1074);
}

TEST_F(AdminTest, ASignedPatchIsServedAndOneThatTheTablesRefuseIsNot) {
    const std::string key = database.Folder() / "patch.key", file = database.Folder() / "overrides.json";
    const std::string publicKey = Admin({"patch-key", key});
    // A second key at the same path is refused. Had it replaced the first, the patch signed below
    // would not verify against publicKey.
    Admin({"patch-key", key}, false);
    std::ofstream(file) << R"({"cells":[{"table":"Stage","row":0,"column":"no_such_column","value":"1"}]})";
    Admin({"patch", "1.0.0", file, "--key", key}, false);
    const std::string overrides = R"({"texts":[{"key":180,"en":"Patched"}]})";
    std::ofstream(file) << overrides;
    Admin({"patch", "1.0.0", file, "--key", key});

    const auto download = [&](const std::string& url) {
        // The outer optional tells whether the answer has come, the inner one whether it holds a
        // body; a refused download is an answer without one.
        std::optional<std::optional<std::string>> answer;
        ann.client.Download(url).Then([&](auto body) { answer.emplace(body); });
        ann.Await([&] { return answer.has_value(); });
        return *answer;
    };
    const std::string address = Json::parse(ann.Do<Values>(&Client::GetTitleData, Keys{}).at("Hotfix"))["Dis"][0]["U"];
    EXPECT_EQ(VerifyPatch(download(address).value(), "1.0.0", publicKey), overrides);
    // The address in the title data is relative to the server, and the full form must lead to the
    // same bytes.
    EXPECT_EQ(download(server.url + address), download(address));
    EXPECT_FALSE(download("/patches/missing"));
    EXPECT_FALSE(download("file://" + file));
}

}  // namespace backend
