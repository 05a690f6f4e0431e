/*
 * Runs chat between players of one backend: the history a newcomer gets, who may connect, which
 * lines are accepted, and what a ban or maintenance stops. Lines and errors arrive some time after
 * a call, so the tests wait on a condition before they compare. Where a line must be dropped, a
 * later accepted line and an exact comparison of the whole list show that it never came.
 */
#include "backend/service/ServiceTest.h"

namespace backend {

TEST_P(ServiceTest, ChatStampsTheSenderAndANewcomerGetsTheLastTwentyLines) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob");
    ann.JoinChat();
    for (int line = 1; line <= 25; ++line) ann.chat.Publish(ChatChannel, ann.Line(std::to_string(line)));
    ann.Await([&] { return ann.lines.size() == 25; });

    bob.JoinChat();
    bob.Say(bob.Line("hello"));
    ann.Await([&] { return ann.lines.size() == 26; });
    EXPECT_EQ(bob.lines, std::vector(ann.lines.begin() + 5, ann.lines.end()));
    EXPECT_EQ(bob.lines.front(), (ChatLine{ann.id, ann.Line("6")}));

    // A second backend on the same database has only the stored lines to offer. Of the 26, the
    // last twenty begin at index 6.
    EmbeddedBackend restarted(
        {.folder = database.Folder(), .stepped = true, .now = [this] { return now; }, .database = database.Location()});
    TestPlayer later(restarted.Connect());
    later.SignIn("bob");
    later.JoinChat();
    later.Await([&] { return !later.lines.empty(); });
    EXPECT_EQ(later.lines, std::vector(ann.lines.begin() + 6, ann.lines.end()));
}

TEST_P(ServiceTest, ChatAdmitsOnlyTheTokensOwnerAndDropsTheBanned) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob");
    const std::pair<std::string ChatSignIn::*, std::string> forgeries[] = {
        {&ChatSignIn::username, bob.id}, {&ChatSignIn::token, TokenOf("ann")}, {&ChatSignIn::appId, "other"}};
    for (const auto& [field, value] : forgeries) {
        // Starts each case from fresh, valid credentials, so that the one altered field is the
        // reason for the refusal. Ann's ordinary token is among the forgeries because chat takes
        // only its own kind.
        ChatSignIn signIn = ann.ChatCredentials();
        signIn.*field = value;
        EXPECT_FALSE(ann.ConnectChat(signIn)) << value;
        EXPECT_GE(ann.error.code, 1000);
    }

    ann.Rename("Ann");
    bob.Rename("Bob");
    ann.JoinChat();
    bob.JoinChat();
    ann.chat.Publish(ChatChannel, ann.Line(std::string(513, 'x')));
    ann.chat.Publish("CH02", ann.Line("elsewhere"));
    // Bob's list below begins with this line, so neither the long one nor the one for another
    // channel reached him.
    ann.Say(ann.Line("still here"));
    admin.Ban(ann.id, "Rude");
    ann.chat.Publish(ChatChannel, ann.Line("banned"));
    ann.Await([&] { return ann.chatClosed; });
    EXPECT_EQ(ann.error.code, 1002);
    bob.Say(bob.Line("alone"));
    EXPECT_EQ(bob.lines, (std::vector<ChatLine>{{ann.id, ann.Line("still here")}, {bob.id, bob.Line("alone")}}));
}

TEST_P(ServiceTest, AChatTokenOpensOneConnectionAndALineSpeaksInItsSendersName) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob");
    ann.Rename("Ann");
    bob.Rename("Bob");
    const ChatSignIn once = ann.ChatCredentials();
    EXPECT_TRUE(ann.ConnectChat(once));
    // Correct in every field, but the token was used up by Ann's connection.
    EXPECT_FALSE(bob.ConnectChat({once.appId, once.appVersion, once.region, ann.id, once.token}));
    EXPECT_EQ(bob.error.code, ErrorCode::NotAuthenticated);

    bob.JoinChat();
    ann.chat.Subscribe(ChatChannel, 0);
    // In turn: another's name, the same without text, a longer name that begins with hers, no
    // space after the bracket, and two without the bracketed part.
    for (const std::string forged :
         {"[#1] Bob||hi", "[#1] Bob", "[#1] Ann2||hi", "[#1]Ann||hi", " Ann||hi", "Ann||hi"}) {
        // Cleared so that the wait below ends on this line's error and not on the previous one's.
        ann.error = {};
        ann.chat.Publish(ChatChannel, forged);
        ann.Await([&] { return ann.error.code != 0; });
        EXPECT_EQ(ann.error.code, ErrorCode::InvalidRequest) << forged;
    }
    // The bracket may hold more than the number, other fields may follow the name, and the text
    // may contain bars.
    ann.Say("[★#1] Ann|3#7|the mark | and the photo are the game's");
    ann.Say("[#1] Ann");
    bob.Await([&] { return bob.lines.size() == 2; });
    EXPECT_EQ(bob.lines, ann.lines);
}

TEST_P(ServiceTest, MaintenanceStopsChatForAllButTheMasters) {
    TestPlayer &ann = Device("ann"), &master = Device("master");
    ann.Rename("Ann");
    master.Rename("Master");
    admin.SetTitleData(TitleKey::Masters, master.id);
    ann.JoinChat();
    master.JoinChat();
    // Fetched before maintenance begins, so that the refusal below comes from connecting and not
    // from asking for credentials.
    const ChatSignIn fetchedBefore = ann.ChatCredentials();

    admin.SetTitleData(TitleKey::Maintenance, "Back at noon");
    ann.chat.Publish(ChatChannel, ann.Line("during"));
    ann.Await([&] { return ann.error.code != 0; });
    EXPECT_EQ(ann.error.code, ErrorCode::Unavailable);
    master.Say(master.Line("still open"));
    EXPECT_FALSE(ann.ConnectChat(fetchedBefore));
    EXPECT_EQ(ann.error.code, ErrorCode::Unavailable);
}

}  // namespace backend
