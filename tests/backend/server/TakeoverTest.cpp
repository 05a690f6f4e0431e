#include "backend/server/ServerTest.h"
#include "backend/support/ShopMails.h"

namespace backend {
namespace {

Json Writing(const std::string& key, const std::string& value) { return {{"values", {{key, value}}}}; }

const Json OwnRank{{"board", Board::Stage}, {"count", 1}};

std::string Refreshed(RawPlayer& player) { return ResultOf(player.Call(Call::RefreshToken, Json::object()))["token"]; }

}  // namespace

TEST_P(ServerTest, ATakeoverLocksEveryOtherSignInOutOfWritesButNotOutOfReading) {
    const ServerProcess server(database, ManyPlayersPerAddress);
    RawPlayer early(server, "ann"), replaced(server, "ann");
    ASSERT_EQ(replaced.ErrorOf(Call::UpdateUserData, Writing("SI", "100")), 0);
    RawPlayer next(server, "ann");
    // Its token is refreshed while the stamp goes out with the one before, as when the app regains focus meanwhile.
    const std::string successor = Refreshed(next);
    ASSERT_EQ(next.ErrorOf(Call::UpdateUserData, Writing("SI", "200")), 0);
    next.account.token = successor;
    ASSERT_EQ(next.ErrorOf(Call::UpdateUserData, Writing("Save", "next")), 0);

    Operator admin(database.Location());
    const int64_t mail = admin.SendMail(next.account.id, {"Gift", 1, 0, 10, 7});
    admin.SetCoupon("GIFT1", {"Coupon", 1, 0, 10, 7});
    const Json link{{"provider", "Custom"}, {"secret", "a custom id of some length"}, {"force", true}};
    const std::pair<const char*, Json> writes[] = {
        {Call::UpdateUserData, Writing("Save", "stale")},
        {Call::UpdateUserData, Writing("OpenData", "{}")},
        {Call::RemoveInboxItem, ScriptBody({{"id", mail}})},
        {Call::ClearInbox, ScriptBody({{"ids", {mail}}})},
        {Call::AddInboxItem, ScriptBody(ArgumentsOf(ShopMailOf(0)))},
        {Call::Coupon, ScriptBody({{"code", "GIFT1"}})},
        {Call::Link, link},
    };
    for (RawPlayer* other : {&early, &replaced}) {
        for (int refresh = 0; refresh < 2; ++refresh) {
            for (const auto& [call, body] : writes) {
                EXPECT_EQ(other->ErrorOf(call, body), ErrorCode::SessionReplaced) << call << ' ' << refresh;
            }
            other->account.token = Refreshed(*other);
        }
        EXPECT_EQ(ResultOf(other->Call(Call::GetUserData, {{"keys", {"Save", "SI"}}}))["values"],
                  (Json{{"Save", "next"}, {"SI", "200"}}));
        EXPECT_EQ(other->ErrorOf(Call::UpdateStatistics, {{"statistics", {{{"name", "Stage"}, {"value", 3}}}}}), 0);
    }
    EXPECT_EQ(next.ErrorOf(Call::Link, link), 0);
    EXPECT_EQ(next.ErrorOf(Call::RemoveInboxItem, ScriptBody({{"id", mail}})), 0);
    EXPECT_EQ(ResultOf(next.Call(Call::Coupon, ScriptBody({{"code", "GIFT1"}})))["result"], 0);

    // A new sign-in plays once it has written its stamp.
    RawPlayer again(server, "ann");
    EXPECT_EQ(again.ErrorOf(Call::UpdateUserData, Writing("Save", "too early")), ErrorCode::SessionReplaced);
    EXPECT_EQ(again.ErrorOf(Call::UpdateUserData, {{"values", {{"SI", "300"}, {"Save", "again"}}}}), 0);
    EXPECT_EQ(next.ErrorOf(Call::UpdateUserData, Writing("Save", "next")), ErrorCode::SessionReplaced);
    EXPECT_EQ(admin.PlayerDataOf(next.account.id).at("Save"), "again");
}

TEST_P(ServerTest, ARefreshedTokenEndsMinutesAfterTheRefreshHoweverMuchItIsUsed) {
    const ServerProcess server(database);
    RawPlayer ann(server, "ann");
    const std::string retired = ann.account.token, successor = Refreshed(ann);
    Database tokens(database.Location());
    const auto minutesPass = [&](int64_t minutes) {
        tokens.Execute("UPDATE tokens SET expires_at = expires_at - :1", minutes * 60'000);
    };
    // A player's own rank checks its token on a way of its own.
    const auto readsWith = [&](const std::string& token) {
        return std::pair{ErrorCodeOf(ann.socket.Call(Call::GetNews, token, "{}")),
                         ErrorCodeOf(ann.socket.Call(Call::GetLeaderboardAroundPlayer, token, ToText(OwnRank)))};
    };
    minutesPass(4);
    EXPECT_EQ(readsWith(retired), std::pair(0, 0));
    minutesPass(2);
    EXPECT_EQ(readsWith(retired), std::pair(ErrorCode::NotAuthenticated, ErrorCode::NotAuthenticated));
    EXPECT_EQ(readsWith(successor), std::pair(0, 0));
}

TEST_P(ServerTest, ABanRefusesEveryCallOfAPlayerWhoIsSignedIn) {
    const ServerProcess server(database);
    RawPlayer ann(server, "ann");
    Operator admin(database.Location());
    const std::pair<const char*, Json> calls[] = {
        {Call::GetNews, Json::object()},
        {Call::GetLeaderboardAroundPlayer, OwnRank},
        {Call::UpdateUserData, Writing("SI", "100")},
    };
    const auto expectEvery = [&](int code) {
        for (const auto& [call, body] : calls) EXPECT_EQ(ann.ErrorOf(call, body), code) << call;
    };
    admin.Ban(ann.account.id, "Rude");
    expectEvery(ErrorCode::AccountBanned);
    admin.Unban(ann.account.id);
    expectEvery(0);
}

}  // namespace backend
