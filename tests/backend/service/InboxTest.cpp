/*
 * Follows mail from its sending to its claim, by shop purchase, coupon, operator or rank, and
 * checks that nothing is paid twice or lost. A mail's key is its expiry time in milliseconds,
 * moved up where that is taken, and claims name mails by this key. Some tests send raw requests to
 * repeat an id exactly; others put a FaultyConnection between client and backend to read requests
 * or lose an answer.
 */
#include "backend/service/ServiceTest.h"
#include "backend/support/FaultyConnection.h"
#include "backend/support/ShopMails.h"

namespace backend {
namespace {

using MailKeys = std::vector<int64_t>;

/// Read when the tables are.
Mail Gift() { return ShopMailOf(3); }

// A player who has had no mail has no "Inbox" value; emplace supplies an empty list then and keeps
// an existing one.
Json InboxOf(TestPlayer& player) { return Json::parse(player.Read({"Inbox"}).emplace("Inbox", "[]").first->second); }

MailKeys KeysOf(TestPlayer& player) {
    MailKeys keys;
    for (const Json& mail : InboxOf(player)) keys.push_back(mail.at("E"));
    return keys;
}

}  // namespace

TEST_P(ServiceTest, AMailIsClaimedOnceEvenWhenAnotherArrivesInTheSameInstant) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob");
    ann.Do(&Client::AddInboxItem, Gift());
    const int64_t key = now.AddSeconds(7 * Day).UnixMilliseconds();
    EXPECT_EQ(InboxOf(ann), Json::array({{{"N", Gift().title}, {"T", 18}, {"I", 3}, {"A", 1}, {"E", key}}}));
    EXPECT_EQ(bob.ErrorOf(&Client::RemoveInboxItem, key), ErrorCode::MailNotFound);
    ann.Do(&Client::RemoveInboxItem, key);

    ann.Do(&Client::AddInboxItem, Gift());
    // The second gift would expire at the same instant but got key + 1, so a repeated claim of the
    // first cannot take it.
    EXPECT_EQ(ann.ErrorOf(&Client::RemoveInboxItem, key), ErrorCode::MailNotFound);
    // Sets the clock so that a mail of six days would end exactly at key + 1. That key is in use,
    // so the new mail gets key + 2.
    now = DateTime::FromUnixMilliseconds(key + 1).AddSeconds(-6 * Day);
    admin.SendMail(ann.id, Mail{"Ends together", 1, 0, 1, 6});
    EXPECT_EQ(KeysOf(ann), (MailKeys{key + 1, key + 2}));
}

TEST_P(ServiceTest, ClaimingAllSparesUnlistedMailAndRefreshingDropsTheExpired) {
    TestPlayer& ann = Device("ann");
    const int64_t first = admin.SendMail(ann.id, Gift()), second = admin.SendMail(ann.id, Gift());
    const int64_t brief = admin.SendMail(ann.id, {"Brief", 1, 0, 1, 1}), late = admin.SendMail(ann.id, Gift());
    // The list holds an unknown key and a duplicate. The answer names each removed mail once, and
    // the game can pay by it.
    EXPECT_EQ(ann.Do<MailKeys>(&Client::ClearInbox, MailKeys{first, 5, second, first}), (MailKeys{first, second}));
    // Sorted by key and not by sending: the brief mail ends after one day, the late one after
    // seven.
    EXPECT_EQ(KeysOf(ann), (MailKeys{brief, late}));
    now = now.AddSeconds(2 * Day);
    ann.Do(&Client::RefreshInbox);
    EXPECT_EQ(KeysOf(ann), MailKeys{late});
}

TEST_P(ServiceTest, ARepeatedRequestGetsTheFirstAnswerAndDoesNothing) {
    TestPlayer& ann = Device("ann");
    const std::string token = TokenOf("ann");
    const std::string buy = Json{{"requestId", "1"}, {"arguments", ArgumentsOf(ShopMailOf(0))}}.dump();
    // The same body with the same request id buys once.
    for (int attempt = 0; attempt < 2; ++attempt) Raw(Call::AddInboxItem, token, buy);
    const MailKeys keys = KeysOf(ann);
    ASSERT_EQ(keys.size(), 1u);
    const std::string claim = Json{{"requestId", "2"}, {"arguments", {{"ids", keys}}}}.dump();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The mails are gone by the second attempt, so the equal answer can only be the one kept
        // from the first.
        EXPECT_EQ(Raw(Call::ClearInbox, token, claim)["result"]["removed"], keys);
    }
}

TEST_P(ServiceTest, ScriptArgumentsGoOutInTheOrderWrittenAndAreReadInAnyOrder) {
    auto connection = std::make_unique<FaultyConnection>(backend.Connect());
    // Still valid after the move below, which hands over the pointer and leaves the object in
    // place.
    const FaultyConnection& sent = *connection;
    TestPlayer ann(std::move(connection));
    ann.SignIn("ann");
    const struct {
        std::string arguments;
        std::function<void()> call;
    } cases[] = {
        {R"({"N":")" + Gift().title + R"(","T":18,"I":3,"A":1,"E":7})", [&] { ann.Do(&Client::AddInboxItem, Gift()); }},
        {"{}", [&] { ann.Do(&Client::RefreshInbox); }},
        {R"({"ids":[9,2]})",
         [&] {
             ann.Do<MailKeys>(&Client::ClearInbox, MailKeys{9, 2});
         }},
        {R"({"id":5})", [&] { ann.ErrorOf(&Client::RemoveInboxItem, 5); }},
        {R"({"code":"z1"})", [&] { ann.Do<CouponResult>(&Client::Coupon, "z1"); }},
    };
    for (const auto& [arguments, call] : cases) {
        call();
        const std::string& body = sent.Requests().back().body;
        // Compares only what precedes the request id, which differs from call to call.
        EXPECT_EQ(body.substr(0, body.find(R"("requestId")")), R"({"arguments":)" + arguments + R"(,"record":true,)");
    }

    TestPlayer& bob = Device("bob");
    const std::string reversed =
        R"({"requestId":"1","arguments":{"E":7,"A":1,"I":3,"T":18,"N":")" + Gift().title + R"("}})";
    EXPECT_TRUE(Raw(Call::AddInboxItem, TokenOf("bob"), reversed).contains("result"));
    const int64_t key = now.AddSeconds(7 * Day).UnixMilliseconds();
    EXPECT_EQ(InboxOf(bob), Json::array({{{"N", Gift().title}, {"T", 18}, {"I", 3}, {"A", 1}, {"E", key}}}));
}

// The player opens the shop and types a coupon before the game repeats the claim, which pays only when it succeeds.
TEST_P(ServiceTest, AClaimWhoseAnswerIsLostIsPaidOnceThoughOtherScriptsRunBeforeItsRepeat) {
    auto connection = std::make_unique<FaultyConnection>(backend.Connect());
    FaultyConnection& faults = *connection;
    TestPlayer ann(std::move(connection));
    ann.SignIn("ann");
    admin.SetCoupon("hello", Gift(), now.AddSeconds(Day));
    const int64_t key = admin.SendMail(ann.id, Gift());
    // The claim is carried out, but the client sees a failed connection and cannot know.
    faults.Add({.call = Call::RemoveInboxItem, .losesAnswer = true});
    EXPECT_EQ(ann.ErrorOf(&Client::RemoveInboxItem, key), ErrorCode::ConnectionFailed);

    // With the claim itself, as many scripts as the service keeps answers of.
    EXPECT_EQ(ann.Do<CouponResult>(&Client::Coupon, "hello"), CouponResult::Applied);
    // The claim, the coupon and these 14 make 16 scripts. One more would push the claim's answer
    // out.
    for (int purchase = 0; purchase < 14; ++purchase) ann.Do(&Client::AddInboxItem, Gift());
    EXPECT_EQ(KeysOf(ann).size(), 15u);

    int paid = 0;
    // The first repeat gets the kept success, the second counts as a new claim and finds no mail.
    // With the lost one, that makes three requests.
    for (int claim = 0; claim < 2; ++claim) paid += ann.ErrorOf(&Client::RemoveInboxItem, key) == 0;
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(ann.error.code, ErrorCode::MailNotFound);
    EXPECT_EQ(faults.Count(Call::RemoveInboxItem), 3);
    EXPECT_EQ(KeysOf(ann).size(), 15u);
}

TEST_P(ServiceTest, ACouponIgnoresCaseAndPaysEachAccountOnceByMail) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob"), &late = Device("late");
    admin.SetCoupon("Hello1", Gift(), now.AddSeconds(Day));
    EXPECT_EQ(ann.Do<CouponResult>(&Client::Coupon, "hELLO1"), CouponResult::Applied);
    EXPECT_EQ(ann.Do<CouponResult>(&Client::Coupon, "hello1"), CouponResult::Used);
    EXPECT_EQ(KeysOf(ann).size(), 1u);
    // Codes must match whole: a shorter one, a trailing space and a pattern sign are all unknown.
    for (const char* code : {"", "hello", "hello1 ", "%"}) {
        EXPECT_EQ(ann.Do<CouponResult>(&Client::Coupon, code), CouponResult::Unknown) << code;
    }

    // A full inbox must not use the coupon up.
    int64_t last = 0;
    for (int mail = 0; mail < 200; ++mail) last = admin.SendMail(bob.id, Gift());
    EXPECT_EQ(bob.ErrorOf(&Client::Coupon, "hello1"), ErrorCode::InboxFull);
    // Frees one place of the 200, enough for the coupon's mail.
    bob.Do(&Client::RemoveInboxItem, last);
    EXPECT_EQ(bob.Do<CouponResult>(&Client::Coupon, "hello1"), CouponResult::Applied);

    // The clock now stands exactly at the coupon's end, which already counts as expired.
    now = now.AddSeconds(Day);
    EXPECT_EQ(late.Do<CouponResult>(&Client::Coupon, "hello1"), CouponResult::Expired);
    EXPECT_TRUE(KeysOf(late).empty());
}

TEST_P(ServiceTest, MailToRanksReachesExactlyThoseRanks) {
    std::vector<TestPlayer*> players;
    for (const int score : {40, 30, 20, 10}) {
        players.push_back(&Device(std::to_string(score)));
        players.back()->Submit(Board::PvP, score);
    }
    // Ranks count from 1 and include both ends, so 2 to 3 reaches two players, the number
    // returned.
    EXPECT_EQ(admin.SendMailToRanks(Board::PvP, 2, 3, Gift()), 2);
    // The players were added from the highest score down, so rank 1 is at index 0.
    for (size_t rank = 1; rank <= players.size(); ++rank) {
        EXPECT_EQ(KeysOf(*players[rank - 1]).size(), rank == 2 || rank == 3) << rank;
    }
}

}  // namespace backend
