/*
 * Checks that the server itself enforces the game's rules on calls a changed client could send:
 * shop mails, request ids, scores, names and chat lines. RawPlayer and RawSocket send bodies and
 * frames as written, so values that the game would not produce reach the server. Where a refusal
 * must leave no trace, the tests look at stored data too, through an Operator on the same database
 * or a new sign-in.
 */
#include <fmt/format.h>

#include <fstream>

#include "backend/protocol/PatchBundle.h"
#include "backend/server/ServerTest.h"
#include "backend/support/ShopMails.h"
#include "frame/format/Extension_Methods.h"
#include "tables/Shop.h"
#include "tables/Stage.h"

namespace backend {
namespace {

constexpr int Largest = std::numeric_limits<int>::max();

// Takes the mail by value, so the original that several cases start from stays as it was.
Mail Changed(Mail mail, const std::function<void(Mail&)>& change) {
    change(mail);
    return mail;
}

// Reads the database past the server. An account without an Inbox entry counts as having no mails.
size_t MailsOf(const std::string& account, const TestDatabase& database) {
    const Values data = Operator(database.Location()).PlayerDataOf(account);
    return data.contains("Inbox") ? Json::parse(data.at("Inbox")).size() : 0;
}

Json Scores(const std::vector<std::pair<std::string, int>>& scores) {
    Json list = Json::array();
    for (const auto& [board, value] : scores) list.push_back({{"name", board}, {"value", value}});
    return {{"statistics", list}};
}

}  // namespace

TEST_P(ServerTest, APlayerPostsOnlyTheMailsOfTheShopsOwnPurchases) {
    const ServerProcess server(database);
    RawPlayer ann(server, "ann");
    const Mail resource = ShopMailOf(0), package = ShopMailOf(10);
    // Nearly all cases alter a single field of a valid mail, so a refusal points to the check on
    // that field. CountEntities() as an id is one past the last row.
    const Mail refused[] = {
        Changed(resource, [](Mail& mail) { mail.type = 1; }),
        Changed(resource, [](Mail& mail) { mail.amount = 2; }),
        Changed(resource, [](Mail& mail) { mail.amount = Largest; }),
        Changed(resource, [](Mail& mail) { mail.days = 3650; }),
        Changed(resource, [](Mail& mail) { mail.title = "Free diamonds"; }),
        Changed(resource, [](Mail& mail) { mail.title += " 1+1 1+1"; }),
        Changed(resource, [](Mail& mail) { mail.title = "<img src=\"http://127.0.0.1/\">"; }),
        Changed(resource, [](Mail& mail) { mail.id = 1; }),
        Changed(resource, [](Mail& mail) { mail.id = Table::Shop::CountEntities(); }),
        Changed(package, [](Mail& mail) { mail.title += " 1+1"; }),
        // Bought with adverts and with mileage, in the game itself.
        ShopMailOf(7),
        ShopMailOf(22),
    };
    for (const Mail& mail : refused) {
        EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, ScriptBody(ArgumentsOf(mail))), ErrorCode::InvalidRequest)
            << ArgumentsOf(mail).dump();
    }
    // An error answer alone would not show that nothing was stored.
    EXPECT_EQ(MailsOf(ann.account.id, database), 0u);

    // Three of these six come from row 0: plain, with the flag set and with the first-purchase
    // mark on its title.
    const Mail accepted[] = {
        resource, ShopMailOf(0, true), Changed(resource, [](Mail& mail) { mail.title += ShopMail::FirstPurchaseMark; }),
        package,  ShopMailOf(6),       ShopMailOf(17, true),
    };
    for (const Mail& mail : accepted) {
        EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, ScriptBody(ArgumentsOf(mail))), 0) << ArgumentsOf(mail).dump();
    }
    // Repeated purchases of one product are separate mails, so the count must be the full six.
    EXPECT_EQ(MailsOf(ann.account.id, database), std::size(accepted));

    // A game that applies a patch names the product as the patch does.
    const Mail renamed = Changed(resource, [](Mail& mail) { mail.title = "Patched diamonds"; });
    // The same mail is refused before the patch is published and accepted after it, with no
    // restart of the server in between.
    EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, ScriptBody(ArgumentsOf(renamed))), ErrorCode::InvalidRequest);
    const Json texts{{"texts", {{{"key", Table::Shop::GetEntity(0).item_namekey}, {"en", renamed.title}}}}};
    Operator(database.Location())
        .PublishPatch({"1.0.0", texts.dump(), MakePatchKeys().privateKey, true}, database.Folder() / "patches");
    EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, ScriptBody(ArgumentsOf(renamed))), 0);
}

TEST_P(ServerTest, APatchIsReadAgainOnlyWhenItsFileChanges) {
    const ServerProcess server(database);
    RawPlayer ann(server, "ann");
    const auto titled = [](const std::string& title) {
        return ScriptBody(ArgumentsOf(Changed(ShopMailOf(0), [&](Mail& mail) { mail.title = title; })));
    };
    const auto overrides = [](const std::string& title) {
        return Json{{"texts", {{{"key", Table::Shop::GetEntity(0).item_namekey}, {"en", title}}}}}.dump();
    };
    const std::string key = MakePatchKeys().privateKey;
    const std::filesystem::path file =
        Operator(database.Location())
            .PublishPatch({"1.0.0", overrides("Patched diamonds"), key, true}, database.Folder() / "patches");
    // The first call makes the server read the patch; the refusals must not stop the right title
    // from being accepted afterwards.
    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, titled("Free diamonds")), ErrorCode::InvalidRequest);
    EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, titled("Patched diamonds")), 0);

    // Bytes changed behind the same size and time are not seen: the file is not read for each call.
    const auto written = std::filesystem::last_write_time(file);
    // Both titles are 16 characters long, so the signed file keeps its size. With the time put
    // back as well, nothing the server compares has changed.
    std::ofstream(file, std::ios::binary) << SignPatch("1.0.0", overrides("Patched emeralds"), key);
    std::filesystem::last_write_time(file, written);
    EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, titled("Patched emeralds")), ErrorCode::InvalidRequest);
    EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, titled("Patched diamonds")), 0);
    // One second more is enough for the file to be read again. The new title then replaces the old
    // one, which is refused from here on.
    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, titled("Patched emeralds")), 0);
    EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, titled("Patched diamonds")), ErrorCode::InvalidRequest);
}

TEST_P(ServerTest, ARequestIdStandsForOneRequest) {
    const ServerProcess server(database);
    RawPlayer ann(server, "ann");
    const auto once = [](Json body, const char* id) {
        body["requestId"] = id;
        return body;
    };
    const Json buy = once(ScriptBody(ArgumentsOf(ShopMailOf(0))), "1");
    // A repeat with the same id and body gets the first answer again, as for a client that lost
    // the reply and retries. The inbox count below shows that the purchase was stored once.
    EXPECT_EQ(ann.Call(Call::AddInboxItem, buy), ann.Call(Call::AddInboxItem, buy));
    // The same id with another product is an error: answering with the first result would hide
    // that the second purchase never happened.
    EXPECT_EQ(ann.ErrorOf(Call::AddInboxItem, once(ScriptBody(ArgumentsOf(ShopMailOf(1))), "1")),
              ErrorCode::InvalidRequest);
    ASSERT_EQ(MailsOf(ann.account.id, database), 1u);

    // E is the id of the inbox entry, which ClearInbox takes.
    const int64_t bought = Json::parse(Operator(database.Location()).PlayerDataOf(ann.account.id).at("Inbox"))[0]["E"];
    // A mail from the operator, so that the next calls have a second id to name beside the
    // purchase.
    const int64_t gift = Operator(database.Location()).SendMail(ann.account.id, {"Gift", 1, 0, 10, 7});
    const Json claim = once(ScriptBody({{"ids", {bought}}}), "2");
    EXPECT_EQ(ResultOf(ann.Call(Call::ClearInbox, claim))["removed"], Json::array({bought}));
    // One more mail in the list makes this a different request under a used id. It must not remove
    // the gift, which the next call still finds.
    EXPECT_EQ(ann.ErrorOf(Call::ClearInbox, once(ScriptBody({{"ids", {bought, gift}}}), "2")),
              ErrorCode::InvalidRequest);
    // Id 2 was used for ClearInbox, yet it is accepted here: an id is bound to its call as well as
    // to the player.
    EXPECT_EQ(ann.ErrorOf(Call::RemoveInboxItem, once(ScriptBody({{"id", gift}}), "2")), 0);
    EXPECT_EQ(MailsOf(ann.account.id, database), 0u);
}

TEST_P(ServerTest, ABoardTakesOnlyScoresThatTheGameCanReach) {
    const ServerProcess server(database);
    RawPlayer ann(server, "ann");
    const int stages = Table::Stage::CountEntities();
    const std::pair<std::string, int> refused[] = {
        {Board::Stage, stages + 1}, {Board::Stage, Largest}, {Board::WorldBoss, Largest},
        {Board::WorldBoss, 20000},  {Board::Event, 9999},    {Board::Event, 1'000'000'000},
    };
    for (const auto& score : refused) {
        // Each bad score travels with a valid arena score. The call must fail as a whole, so the
        // arena score may not be stored either.
        EXPECT_EQ(ann.ErrorOf(Call::UpdateStatistics, Scores({{Board::PvP, 10}, score})), ErrorCode::InvalidRequest)
            << score.first << ' ' << score.second;
    }
    // Signing in again returns the stored statistics, which must be empty after six refused calls.
    EXPECT_TRUE(ResultOf(ann.socket.Call(Call::SignIn, "", SignInBody("ann")))["statistics"].empty());

    // These mark the edges: the last stage itself, where one more was refused, and -1. Large event
    // and boss scores must be in the form that ToRankInt gives, while the arena board takes even
    // the largest int.
    const std::vector<std::pair<std::string, int>> accepted = {
        {Board::Stage, stages},          {Board::Stage, -1},    {Board::WorldBoss, ToRankInt(BigInt::Pow(10, 30))},
        {Board::Event, ToRankInt(1234)}, {Board::PvP, Largest},
    };
    EXPECT_EQ(ann.ErrorOf(Call::UpdateStatistics, Scores(accepted)), 0);
}

TEST_P(ServerTest, NamesFollowTheGamesRuleAndHaveNoTwins) {
    const ServerProcess server(database);
    RawPlayer ann(server, "ann"), bob(server, "bob");
    const auto name = [](const std::string& text) { return Json{{"name", text}}; };
    // Nine letters are one too many, in Latin or Korean. Spaces are refused except in one place, a
    // single one after two letters, so "abc " and "ab  " fail. Invisible characters, markup,
    // underscores and an offensive word fail too.
    for (const char* refused : {"",          "a",        "a ",        " ab",
                                "ab  ",      "abc ",     "abcdefghi", "가나다라마바사아자",
                                "a b",       "ab\t",     "ab_1",      "Ünal",
                                "ab\u202e",  "\u202bab", "a\u200bb",  "ab\ufeff",
                                "<b>ab</b>", "a&lt;",    "Bitch1",    "x'); DROP TABLE accounts;--"}) {
        EXPECT_EQ(ann.ErrorOf(Call::SetDisplayName, name(refused)), ErrorCode::InvalidRequest) << refused;
    }
    // Ann takes each name in turn and ends up as Hero, the name that the twins below are tried
    // against.
    for (const char* accepted : {"ab ", "용사 ", "Abcdefgh", "가나다라마바사아", "x1", "Hero"}) {
        EXPECT_EQ(ann.ErrorOf(Call::SetDisplayName, name(accepted)), 0) << accepted;
    }
    for (const char* twin : {"Hero", "hero", "HERO"}) {
        EXPECT_EQ(bob.ErrorOf(Call::SetDisplayName, name(twin)), ErrorCode::NameNotAvailable) << twin;
    }
    // Taking another name gives up Hero, which bob can then have in the last check.
    EXPECT_EQ(ann.ErrorOf(Call::SetDisplayName, name("ab ")), 0);
    // Letter case and the padding space do not tell names apart, so "Ab" is a twin of "ab ".
    for (const char* twin : {"ab ", "AB ", "Ab"}) {
        EXPECT_EQ(bob.ErrorOf(Call::SetDisplayName, name(twin)), ErrorCode::NameNotAvailable) << twin;
    }
    EXPECT_EQ(bob.ErrorOf(Call::SetDisplayName, name("HERO")), 0);
}

TEST_P(ServerTest, AChatLineSpeaksInItsSendersNameOnOneLineShownInFull) {
    const ServerProcess server(database);
    // With 120 no-break spaces after the false name, the true one would be pushed far out of view.
    std::string blanks;
    for (int blank = 0; blank < 120; ++blank) blanks += "\u00a0";
    // Each hides the sender's name behind another's, past the end of the line or out of the line.
    const std::string hiding[] = {
        "[★1위]\u00a0새벽기사" + blanks + " {}|3#14|hi",
        "[★1위]\t새벽기사\t {}|3#14|hi",
        "[★1위]\u3000새벽기사 {}|3#14|hi",
        "[★1위]\n새벽기사 {}|3#14|hi",
        "[★1위]\u2028새벽기사 {}||hi",
        "[★1위]\u202e새벽기사 {}||hi",
        "[★1위]새벽기사 {}||hi",
        "[1]Ann {}||hi",
        "[★1234567890위] {}||hi",
        "[#1] {}\u202e||hi",
        "[#1] {} 새벽기사||hi",
        "[#1] {}\r||hi",
    };
    // A player has 8 lines at once; the refused count as well.
    for (const char* name : {"Mallory", "Trudy", "Eve"}) {
        RawPlayer player(server, name);
        ASSERT_EQ(player.ErrorOf(Call::SetDisplayName, {{"name", name}}), 0);
        RawSocket chat(server.port);
        RawJoinChat(chat, player.account);
        // Each line sent is followed by one read. If no frame comes, the empty object makes the
        // checks below fail on their default values instead of throwing.
        const auto publish = [&](const std::string& text) {
            chat.WriteFrame(ToText({{"op", "publish"}, {"channel", ChatChannel}, {"text", text}}));
            return Json::parse(chat.ReadFrame().value_or("{}"));
        };
        // Shares the twelve lines out by the name's first letter: Mallory gets 0 to 3, Trudy 4 to
        // 7 and Eve 8 to 11. Four refused and two accepted lines make six, within the limit of
        // eight.
        for (size_t index = name[0] == 'M' ? 0 : name[0] == 'T' ? 4 : 8, end = index + 4; index < end; ++index) {
            // The pattern is picked at run time, so fmt cannot check it while compiling and needs
            // runtime() around it.
            const std::string text = fmt::format(fmt::runtime(hiding[index]), name);
            EXPECT_EQ(publish(text).value("/error/code"_json_pointer, 0), ErrorCode::InvalidRequest) << text;
        }
        // The valid forms differ from the refused ones in small ways: one plain space after the
        // bracket, then the sender's own name and the bar directly behind it.
        for (const std::string text : {"[★1위] {}|3#14|hi", "[#12] {}||hi"}) {
            const std::string line = fmt::format(fmt::runtime(text), name);
            // An accepted line must come back unchanged, for example "[#12] Eve||hi" for Eve.
            EXPECT_EQ(publish(line).value("/lines/0/text"_json_pointer, ""), line);
        }
    }
}

}  // namespace backend
