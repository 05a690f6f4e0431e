#include "backend/service/ServiceTest.h"

namespace backend {

TEST_P(ServiceTest, ChatStampsTheSenderAndANewcomerGetsTheLastTwentyLines) {
    TestPlayer &ann = Device("ann"), &bob = Device("bob");
    ann.JoinChat();
    for (int line = 1; line <= 25; ++line) ann.chat.Publish(ChatChannel, fmt::format("1위 Bob||{}", line));
    ann.Await([&] { return ann.lines.size() == 25; });

    bob.JoinChat();
    bob.Say("hello");
    ann.Await([&] { return ann.lines.size() == 26; });
    EXPECT_EQ(bob.lines, std::vector(ann.lines.begin() + 5, ann.lines.end()));
    EXPECT_EQ(bob.lines.front(), (ChatLine{ann.id, "1위 Bob||6"}));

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
        ChatSignIn signIn = ann.ChatCredentials();
        signIn.*field = value;
        EXPECT_FALSE(ann.ConnectChat(signIn)) << value;
        EXPECT_GE(ann.error.code, 1000);
    }

    ann.JoinChat();
    bob.JoinChat();
    ann.chat.Publish(ChatChannel, std::string(513, 'x'));
    ann.chat.Publish("CH02", "elsewhere");
    ann.Say("still here");
    admin.Ban(ann.id, "Rude");
    ann.chat.Publish(ChatChannel, "banned");
    ann.Await([&] { return ann.chatClosed; });
    EXPECT_EQ(ann.error.code, 1002);
    bob.Say("alone");
    EXPECT_EQ(bob.lines, (std::vector<ChatLine>{{ann.id, "still here"}, {bob.id, "alone"}}));
}

}  // namespace backend
