/*
 * Exercises the chat from connecting to showing lines, with other players speaking through the
 * same service. A line travels as one string, the speaker before the bars and the message behind
 * them, and the account id comes beside it. The tests therefore check that ownership, blocking and
 * display never rest on the speaker's text alone. The last two delay or fail parts of the
 * connection, which needs a token first and the chat itself second. The fixture's constructor has
 * the player signed in before each test begins.
 */
#include "backend/service/storage/Database.h"
#include "frame/format/Strings.h"
#include "online/OnlineTest.h"

namespace {

class ChatTest : public OnlineTest {
protected:
    ChatTest() { StartUp(); }

    std::unique_ptr<backend::TestPlayer> Chatter(const std::string& name) {
        auto player = Stranger(name);
        player->JoinChat();
        return player;
    }
};

TEST_F(ChatTest, LinesAreToldApartByAccountAndNotByName) {
    const auto impostor = Chatter("Impostor");
    impostor->Say("[1] Impostor||earlier");
    const auto lines = Collect<Event_Chat_ReceiveText>();
    // Text sent before connecting is dropped, and a second connect during the first asks for no
    // second token.
    Send<Call_Chat_SendText>("not connected");
    Send<Call_Chat_Connect>();
    SendAndSettle<Call_Chat_Connect>();
    EXPECT_EQ(line->Count(Call::GetChatToken), 1);

    Send<Call_Chat_SendText>("");
    // Rank 10 is the last to get the top speaker's format, and 11 gets the plain one. The single
    // bar in the message must not be taken for the separator.
    for (const int rank : {10, 11}) {
        user->SetStageRank(rank);
        SendAndSettle<Call_Chat_SendText>("a|b");
    }
    // One line is the impostor's from before the connection and two are the player's; the empty
    // text adds none.
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ(lines->at(0).PlayfabID, impostor->id);
    EXPECT_FALSE(lines->at(0).Me);
    EXPECT_TRUE(lines->at(1).Me);
    EXPECT_EQ(lines->at(1).Messages(), "a|b");
    EXPECT_EQ(lines->at(1).UserName, Format(Text(TextManager::Text_ChatTopSender), 10, "Hero"));
    EXPECT_EQ(lines->at(2).UserName, Format(Text(TextManager::Text_ChatSender), 11, "Hero"));
}

TEST_F(ChatTest, ABlockFollowsTheAccountAndAReportReachesTheOperator) {
    const auto pest = Chatter("Pest");
    pest->Say("[9] Pest||spam");
    Chatter("Friend")->Say("[8] Friend||hello");
    Send<Call_Chat_UserBlock>({"Pest", pest->id});
    Msg_ChatUser report;
    report.PlayFabID = pest->id;
    report.ChatMessage = "spam";
    SendAndSettle<Call_PlayFab_UserReport>(report);
    EXPECT_EQ(toasts.back(), Text(TextManager::Text_Toast_Report));
    EXPECT_EQ(Operator().Reports(1).at(0).comment, "[chat]:spam");

    // The block is made on one device and must hold on the other, so it has to be kept with the
    // account. Only the friend's line remains, although the pest now speaks under a new name.
    SwitchDevice();
    const auto lines = Collect<Event_Chat_ReceiveText>();
    SendAndSettle<Call_Chat_Connect>();
    pest->SpeakAs("[9] Renamed||more");
    Settle();
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().Messages(), "hello");
}

TEST_F(ChatTest, ASpeakerThatCannotBeShownInFullIsNotShown) {
    const auto mallory = Chatter("Mallory");
    const auto lines = Collect<Event_Chat_ReceiveText>();
    SendAndSettle<Call_Chat_Connect>();
    // As a server that checks only the end of the speaker would relay them.
    backend::Database database((serviceFolder.Path() / "backend.db").string());
    int id = 1000;
    for (const std::string hidden :
         {"[★1위]\u00a0새벽기사\u00a0\u00a0 Mallory|3#14|hi", "[★1위]\u2028새벽기사 Mallory||hi",
          "[★1위]\t새벽기사 Mallory||hi", "[★1위]새벽기사 Mallory||hi"}) {
        database.Execute("INSERT INTO chat_lines VALUES (:1, :2, :3)", ++id, mallory->id, hidden);
    }
    // The honest form carries the same star and a field between the bars, so neither of these may
    // be the reason for hiding a line.
    mallory->Say("[★1위] Mallory|3#14|hello");
    Settle();
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().UserName, "[★1위] Mallory");
}

TEST_F(ChatTest, TheAnswerToAnAbandonedAttemptIsIgnored) {
    const auto connected = Collect<Event_Chat_Connected>();
    const auto errors = Collect<Event_Chat_ConnectError>();
    // Both answers arrive after their attempts were given up: the first would open a second
    // connection, the second would show an error for an attempt nobody waits for.
    line->Add({.call = Call::GetChatToken, .latePolls = 10});
    line->Add({.call = Call::GetChatToken, .error = Outage, .latePolls = 10});
    for (int attempt = 0; attempt < 2; ++attempt) {
        Send<Call_Chat_Connect>();
        Send<Call_Chat_Disconnect>();
    }
    SendAndSettle<Call_Chat_Connect>();
    EXPECT_EQ(connected->size(), 1u);
    EXPECT_EQ(line->Count(backend::Fault::Chat), 1);
    EXPECT_TRUE(errors->empty() && dialogs.empty());
}

TEST_F(ChatTest, AFailedAttemptCanBeRepeated) {
    const auto connected = Collect<Event_Chat_Connected>();
    const auto errors = Collect<Event_Chat_ConnectError>();
    // The first attempt fails at the token, the second at the chat itself, and the third goes
    // through.
    line->Add({.call = Call::GetChatToken, .error = Outage});
    line->Add({.call = backend::Fault::Chat, .error = Outage});
    for (int attempt = 0; attempt < 3; ++attempt) SendAndSettle<Call_Chat_Connect>();
    EXPECT_EQ(CloseDialog(), Text(TextManager::Text_Msg_ChatServerConnectError));
    EXPECT_EQ(errors->size(), 2u);
    EXPECT_EQ(connected->size(), 1u);
}

}  // namespace
