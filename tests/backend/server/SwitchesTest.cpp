#include "backend/protocol/PatchBundle.h"
#include "backend/server/ServerTest.h"

namespace backend {

/// Raw calls, since the game's client repeats those that the service says it cannot take now.
class SwitchesTest : public NetworkTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    int ErrorOf(const RawAccount& account, const char* call, const Json& body) {
        return ErrorCodeOf(socket.Call(call, account.token, ToText(body)));
    }
    Json TitleData(const RawAccount& account) {
        return ResultOf(socket.Call(Call::GetTitleData, account.token, R"({"keys":[]})")).at("values");
    }

    TestDatabase database{GetParam()};
    ServerProcess server{database};
    Operator admin{database.Location()};
    RawSocket socket{server.port};
    RawAccount ann = RawSignIn(socket, "ann", "1.0.0"), master = RawSignIn(socket, "master", "0.9");
};

INSTANTIATE_TEST_SUITE_P(On, SwitchesTest, testing::Values(DatabaseKind::SQLite, DatabaseKind::PostgreSQL),
                         testing::PrintToStringParamName());

TEST_P(SwitchesTest, APlayerLearnsOnlyWhetherItIsAMasterAndOnlyMastersGetTheirPatches) {
    admin.SetTitleData(TitleKey::Masters, "first," + master.id + ",last");
    const PatchKeys keys = MakePatchKeys();
    admin.PublishPatch({"1.0.0", "for all", keys.privateKey}, database.Folder() / "patches");
    admin.PublishPatch({"0.9", "on trial", keys.privateKey, true}, database.Folder() / "patches");

    const Json seenByAnn = TitleData(ann), seenByMaster = TitleData(master);
    EXPECT_FALSE(seenByAnn.contains(TitleKey::Masters));
    EXPECT_EQ(seenByMaster.at(TitleKey::Masters), master.id);
    const Json hotfix = Json::parse(seenByMaster.at(TitleKey::Hotfix).get<std::string>());
    EXPECT_EQ(Json::parse(seenByAnn.at(TitleKey::Hotfix).get<std::string>()), Json({{"Dis", hotfix.at("Dis")}}));

    const std::string trial = hotfix["Dev"][1]["U"], forAll = hotfix["Dis"][0]["U"];
    EXPECT_EQ(VerifyPatch(socket.Get(trial, master.token).body, "0.9", keys.publicKey), "on trial");
    for (const std::string& token : {ann.token, std::string(), std::string("forged")}) {
        EXPECT_EQ(socket.Get(trial, token).status, 404) << token;
        EXPECT_EQ(VerifyPatch(socket.Get(forAll, token).body, "1.0.0", keys.publicKey), "for all") << token;
    }
}

TEST_P(SwitchesTest, MaintenanceAndUnacceptedVersionsStopAllButTheMastersOnTheirWayOut) {
    admin.SetTitleData(TitleKey::Masters, master.id);
    const Json save{{"values", {{"Save", "last"}, {"SaveCount", "3"}}}};
    const Json consents{{"statistics", {{{"name", "Terms"}, {"value", 1}}}}};
    const Json start{{"values", {{"SI", "100"}}}};
    const Json score{{"statistics", {{{"name", "Stage"}, {"value", 5}}}}};
    const Json rank{{"board", Board::Stage}, {"count", 1}};
    RawAccount silent = RawSignIn(socket, "silent");

    const auto expectStopped = [&](int code) {
        for (const auto& [player, name] : {std::pair{&ann, "Ann"}, std::pair{&silent, "Sil"}}) {
            EXPECT_EQ(ErrorOf(*player, Call::GetTitleData, {{"keys", Json::array()}}), 0);
            EXPECT_EQ(ErrorOf(*player, Call::SetDisplayName, {{"name", name}}), 0);
            EXPECT_EQ(ErrorOf(*player, Call::UpdateStatistics, consents), 0);
            EXPECT_EQ(ErrorOf(*player, Call::UpdateUserData, save), 0);
            EXPECT_EQ(ErrorOf(*player, Call::UpdateUserData, start), code);
            EXPECT_EQ(ErrorOf(*player, Call::UpdateStatistics, score), code);
            EXPECT_EQ(ErrorOf(*player, Call::GetChatToken, {{"appId", DefaultChatAppId}}), code);
            EXPECT_EQ(ErrorOf(*player, Call::ServerTime, Json::object()), code);
            EXPECT_EQ(ErrorOf(*player, Call::GetLeaderboardAroundPlayer, rank), code);
        }
        EXPECT_EQ(ErrorOf(master, Call::UpdateUserData, start), 0);
        EXPECT_EQ(ErrorOf(master, Call::UpdateStatistics, score), 0);
        EXPECT_EQ(ErrorOf(master, Call::ServerTime, Json::object()), 0);
        EXPECT_EQ(ErrorOf(master, Call::GetLeaderboardAroundPlayer, rank), 0);
    };

    admin.SetTitleData(TitleKey::Maintenance, "Back at noon");
    expectStopped(ErrorCode::Unavailable);
    admin.SetTitleData(TitleKey::Maintenance, "");
    EXPECT_EQ(ErrorOf(ann, Call::ServerTime, Json::object()), 0);
    EXPECT_EQ(ErrorOf(ann, Call::GetLeaderboardAroundPlayer, rank), 0);

    admin.SetTitleData(TitleKey::Version, "1.0.1, 1.1");
    expectStopped(ErrorCode::InvalidRequest);
    const RawAccount updated = RawSignIn(socket, "ann", "1.1");
    EXPECT_EQ(ErrorOf(updated, Call::ServerTime, Json::object()), 0);
    EXPECT_EQ(ErrorOf({ann.id, ResultOf(socket.Call(Call::RefreshToken, updated.token, "{}")).at("token")},
                      Call::ServerTime, Json::object()),
              0);
}

}  // namespace backend
