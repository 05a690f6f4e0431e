#include "backend/service/ServiceTest.h"
#include "backend/service/storage/Store.h"
#include "backend/support/FaultyConnection.h"

namespace backend {

INSTANTIATE_TEST_SUITE_P(On, ServiceTest, testing::Values(DatabaseKind::SQLite, DatabaseKind::PostgreSQL),
                         testing::PrintToStringParamName());

TEST_P(ServiceTest, SignInFindsTheAccountWithItsProfileAndKeepsNoSecretInTheClear) {
    TestPlayer& ann = Device("someone else");
    const std::string otherId = ann.id;
    const SignInResult first = ann.SignIn("ann");
    EXPECT_NE(first.accountId, otherId);
    EXPECT_EQ(first.accountId.size(), 16u);
    EXPECT_FALSE(first.lastLoginTime);
    ann.Do(&Client::SetDisplayName, "용사 ");
    ann.Do(&Client::SetAvatar, "1#2");
    ann.Do(&Client::UpdateStatistics, std::vector<Statistic>{{"Terms", 1}, {"Push", 1}, {"Stage", 7}});
    ann.Do(&Client::UpdateStatistics, std::vector<Statistic>{{"Push", 0}, {"Stage", -1}});

    const DateTime firstTime = std::exchange(now, now.AddSeconds(90));
    const SignInResult second = ann.SignIn("ann");
    EXPECT_EQ(second.accountId, first.accountId);
    EXPECT_EQ(second.lastLoginTime, firstTime);
    EXPECT_EQ(second.displayName, "용사 ");
    EXPECT_EQ(second.avatar, "1#2");
    EXPECT_EQ(second.statistics, (std::vector<Statistic>{{"Push", 0}, {"Terms", 1}, {"Stage", 7}}));

    EXPECT_EQ(ann.ErrorOf(&Client::SignIn, SignInRequest{TestPlayer::CredentialOf("bob"), "", false}), 1001);
    EXPECT_EQ(ann.ErrorOf(&Client::SignIn, SignInRequest{TestPlayer::CredentialOf("ann"), "other title"}), 1000);
    EXPECT_EQ(ann.ErrorOf(&Client::SignIn, SignInRequest{{Provider::Custom, "short"}}), 1000);

    const std::string token = TokenOf("ann");
    for (const auto& [stored] : Database(database.Location())
                                    .Rows<std::string>("SELECT hash FROM tokens UNION SELECT hash FROM credentials")) {
        EXPECT_NE(stored, token);
        EXPECT_EQ(stored.find("secret"), std::string::npos);
    }
}

TEST_P(ServiceTest, ALinkedCredentialOpensTheAccountAndOnlyForceTakesItAway) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob"), &device = Device("nobody");
    const Credential shared{Provider::Custom, "a custom id of some length"};
    const auto owner = [&] { return device.Do<SignInResult>(&Client::SignIn, SignInRequest{shared}).accountId; };
    ann.Do(&Client::Link, shared, false);
    ann.Do(&Client::Link, shared, false);
    EXPECT_EQ(bob.ErrorOf(&Client::Link, shared, false), ErrorCode::AlreadyLinked);
    EXPECT_EQ(owner(), ann.id);
    bob.Do(&Client::Link, shared, true);
    EXPECT_EQ(owner(), bob.id);
    EXPECT_EQ(device.ErrorOf(&Client::SignIn, SignInRequest{{Provider::Device, shared.secret}, "", false}), 1001);
}

TEST_P(ServiceTest, NamesAreUniqueInEveryLetterCaseAndKeepTheirOwn) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob");
    ann.Do(&Client::SetDisplayName, "ab ");
    ann.Do(&Client::SetDisplayName, "ab ");
    EXPECT_EQ(bob.ErrorOf(&Client::SetDisplayName, "AB "), 1058);
    ann.Do(&Client::SetDisplayName, "Ab");
    EXPECT_EQ(ann.SignIn("ann").displayName, "Ab");
    EXPECT_EQ(admin.FindAccount("aB "), ann.id);
    ann.Do(&Client::SetDisplayName, "Ann");
    bob.Do(&Client::SetDisplayName, "ab ");
    EXPECT_EQ(admin.FindAccount("AB"), bob.id);
    EXPECT_EQ(bob.ErrorOf(&Client::SetDisplayName, "x'); DROP TABLE accounts;--"), 1000);
}

// As when the names were told apart by case and trailing blanks.
TEST_P(ServiceTest, ADatabaseWithTwinNamesOpensAndTheEarliestKeepsItsName) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob"), &cat = Device("cat");
    bob.Do(&Client::SetDisplayName, "Bob");
    {
        Database old(database.Location());
        UndoMigrationsFrom(old, "SignInsAndNameKeys");
        const std::pair<TestPlayer*, const char*> names[] = {{&cat, "ab"}, {&ann, "AB "}, {&bob, "Ab"}};
        for (int64_t created = 0; created < std::ssize(names); ++created) {
            old.Execute("UPDATE accounts SET name = :2, created_at = :3 WHERE id = :1", names[created].first->id,
                        names[created].second, created);
        }
    }
    Operator reopened(database.Location());
    EXPECT_EQ(reopened.FindAccount("ab"), cat.id);
    EXPECT_EQ(reopened.FindAccount("AB "), ann.id);
    EXPECT_EQ(ann.SignIn("ann").displayName, "AB ");
    EXPECT_EQ(bob.ErrorOf(&Client::SetDisplayName, "aB"), 1058);
    bob.Do(&Client::SetDisplayName, "Bob");
    EXPECT_EQ(ann.ErrorOf(&Client::GetNews), 0);
}

TEST_P(ServiceTest, TokensLastWhileUsedAndExpireOtherwise) {
    TestPlayer &active = Device("ann"), &idle = Device("bob");
    const std::string replaced = TokenOf("ann");
    const std::string successor = Raw(Call::RefreshToken, replaced, "{}").at("result").at("token");
    now = now.AddSeconds(20 * Day);
    EXPECT_EQ(Raw(Call::GetNews, replaced, "{}")["error"]["code"], 1074);
    EXPECT_TRUE(Raw(Call::GetNews, successor, "{}").contains("result"));
    EXPECT_EQ(active.ErrorOf(&Client::ServerTime), 0);
    now = now.AddSeconds(20 * Day);
    EXPECT_EQ(active.Do<int64_t>(&Client::ServerTime), now.UnixMilliseconds());
    EXPECT_EQ(idle.ErrorOf(&Client::ServerTime), 1074);
    EXPECT_EQ(Raw(Call::GetNews, active.ChatCredentials().token, "{}")["error"]["code"], 1074);
}

TEST_P(ServiceTest, ARefreshedTokenEndsMinutesLaterThoughItIsUsed) {
    Device("ann");
    const std::string retired = TokenOf("ann");
    const std::string successor = Raw(Call::RefreshToken, retired, "{}").at("result").at("token");
    for (int minute = 1; minute <= 4; ++minute) {
        now = now.AddSeconds(60);
        EXPECT_TRUE(Raw(Call::GetNews, retired, "{}").contains("result")) << minute;
    }
    // Refreshed again, it does not come back to life either.
    Raw(Call::RefreshToken, retired, "{}");
    now = now.AddSeconds(60);
    EXPECT_EQ(Raw(Call::GetNews, retired, "{}")["error"]["code"], 1074);
    EXPECT_TRUE(Raw(Call::GetNews, successor, "{}").contains("result"));
}

TEST_P(ServiceTest, ACallThatCrossedATokenRefreshIsRepeatedOnceWithTheNewToken) {
    auto connection = std::make_unique<FaultyConnection>(backend.Connect());
    FaultyConnection& faults = *connection;
    TestPlayer ann(std::move(connection));
    ann.SignIn("ann");
    const Error retired{ErrorCode::NotAuthenticated, "Please sign in again."};

    // The news call leaves beside the refresh, and is refused once the refresh has retired its token.
    faults.Add({.call = Call::GetNews, .error = retired, .latePolls = 3});
    bool refreshed = false;
    ann.client.RefreshToken().Then([&] { refreshed = true; }, {});
    EXPECT_EQ(ann.ErrorOf(&Client::GetNews), 0);
    EXPECT_TRUE(refreshed);
    std::vector<std::string> tokens;
    for (const Request& request : faults.Requests()) {
        if (request.call == Call::GetNews) tokens.push_back(request.token);
    }
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_NE(tokens[0], tokens[1]);

    // Refused with the token that the client still holds, a call fails.
    faults.Add({.call = Call::GetNews, .error = retired});
    EXPECT_EQ(ann.ErrorOf(&Client::GetNews), ErrorCode::NotAuthenticated);
    EXPECT_EQ(faults.Count(Call::GetNews), 3);
}

TEST_P(ServiceTest, ARefreshKeepsTheRetiredTokenOfAPlayerWhoStartsOften) {
    Device("ann");
    for (int start = 0; start < 64; ++start) {
        now = now.AddSeconds(60);
        TokenOf("ann");
    }
    now = now.AddSeconds(60);
    const std::string retired = TokenOf("ann");
    const std::string successor = Raw(Call::RefreshToken, retired, "{}").at("result").at("token");
    EXPECT_TRUE(Raw(Call::GetNews, retired, "{}").contains("result"));
    EXPECT_TRUE(Raw(Call::GetNews, successor, "{}").contains("result"));
}

TEST_P(ServiceTest, AnAccountCannotPileUpTokens) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob");
    for (int round = 0; round < 100; ++round) {
        now = now.AddSeconds(1);
        ann.Do(&Client::RefreshToken);
        ann.ChatCredentials();
    }
    EXPECT_EQ(Database(database.Location()).Value<int>("SELECT COUNT(*) FROM tokens WHERE account = :1", ann.id),
              2 * 64);
    EXPECT_EQ(ann.ErrorOf(&Client::GetNews), 0);
    EXPECT_EQ(bob.ErrorOf(&Client::GetNews), 0);
}

TEST_P(ServiceTest, ABanHitsASignedInPlayerUntilItEnds) {
    TestPlayer& ann = Device("ann");
    admin.Ban(ann.id, "Rude", now.AddSeconds(Day));
    EXPECT_EQ(ann.ErrorOf(&Client::GetUserData, Keys{"SI"}), 1002);
    EXPECT_EQ(ann.error.details, (decltype(Error::details){{"Rude", {"2030/05/02 12:00:00"}}}));
    now = now.AddSeconds(Day);
    EXPECT_EQ(ann.ErrorOf(&Client::GetNews), 0);

    admin.Ban(ann.id, "Cheat");
    EXPECT_EQ(ann.ErrorOf(&Client::SignIn, SignInRequest{TestPlayer::CredentialOf("ann")}), 1002);
    EXPECT_EQ(ann.error.details.at("Cheat").front(), "Indefinite");
    admin.Unban(ann.id);
    EXPECT_EQ(ann.ErrorOf(&Client::GetNews), 0);
    EXPECT_THROW(admin.Ban("nobody", "Typo"), Refusal);
}

TEST_P(ServiceTest, DeletingAnAccountLeavesNothingOfIt) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob");
    ann.Do(&Client::SetDisplayName, "Ann");
    ann.Do(&Client::UpdateUserData, Values{{"OpenData", "{}"}});
    ann.Submit(Board::Stage, 9);
    bob.Submit(Board::Stage, 5);
    bob.Do(&Client::ReportPlayer, ann.id, "[chat]:");
    admin.DeleteAccount(ann.id);

    EXPECT_EQ(ann.ErrorOf(&Client::GetNews), 1074);
    EXPECT_EQ(bob.ErrorOf(&Client::GetUserDataOf, ann.id, Keys{"OpenData"}), 1001);
    EXPECT_EQ(bob.Do<BoardEntries>(&Client::GetLeaderboardAroundPlayer, Board::Stage, 1).at(0).position, 0);
    EXPECT_EQ(bob.ErrorOf(&Client::SetDisplayName, "Ann"), 0);
    EXPECT_TRUE(admin.Reports(10).empty());
    EXPECT_FALSE(ann.SignIn("ann").lastLoginTime);
}

}  // namespace backend
