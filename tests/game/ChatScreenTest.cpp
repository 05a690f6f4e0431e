/*
 * Plays the chat through its screen, from joining and typing to blocking, scrolling and losing the
 * connection. Each test starts in a new battle with the chat not yet joined, and Join has to
 * succeed before anything inside ChatWindow can be found. Lines from others come through the
 * script's say command or, where the raw message matters, as Event_Chat_ReceiveText on the bus.
 * Results are read from the items shown, from bus messages, or from the backend's own records.
 */
#include <QGuiApplication>
#include <QInputMethodEvent>

#include "drive/TestWindow.h"
#include "frame/bus/MessageListener.h"
#include "game/WiredGameTest.h"
#include "ui/widgets/Widgets.h"

namespace {

using enum MessageID;

// Counts pieces, not bytes or characters: "7#" taken 5,000 times is 10,000 characters. Zero times
// gives an empty string.
std::string Repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

class ChatScreenTest : public WiredGameTest {
protected:
    void SetUp() override { Play("nickname 용감한곰\n battle new"); }

    void Join() { Play("tap ChatBar\n until 5 shown ChatWindow"); }
    TextField& Field() { return static_cast<TextField&>(Find("UIChat_Input/field")); }
    qreal ScrollPosition() {
        // Layout has to finish first, or the position read would be that of the sheet before its
        // latest change.
        TestWindow::Get().Settle();
        return Find("ChatWindow/lines").property("position").toReal();
    }
};

TEST_F(ChatScreenTest, APlayerIsReportedBlockedAndUnblocked) {
    // A line is the sender, a middle field and the words, parted by bars. Only the first two bars
    // part it, so the one in "buy gold | cheap" belongs to the words. Both lines are said before
    // joining and still have to appear.
    Play(R"(say pest "[#9] Pest|1#2|buy gold | cheap"
            say pal "[#3] Pal||hello")");
    Join();
    // Three lines remain at the end: Pest's, Pal's and the player's own. The one from Renamed is
    // dropped, since a block holds the account and not the name, while lines already shown stay.
    Play(R"(type UIChat_Input/field "안녕하세요 "
            enter
            until 5 text UIChatText_Me/words = 안녕하세요
            expect text ChatBar has "곰 - 안녕하세요"
            tap UIChatText_Me
            expect hidden UIPopup_ChatUserPop
            tap UIChatText_Other[0]
            expect text UIPopup_ChatUserPop/heading = Pest
            tap UIPopup_ChatUserPop/report
            expect hidden UIPopup_ChatUserPop
            tap UIChatText_Other[0]
            tap UIPopup_ChatUserPop/block
            tap UIChatText_Other[1]
            tap UIPopup_ChatUserPop/block
            say pest "[#3] Renamed||still here"
            expect count ChatLine = 3
            battle)");
    EXPECT_EQ(Backend().GetOperator().Reports(10).at(0).comment, "[chat]:buy gold | cheap");

    Join();
    // After the new battle only the player's own line is left, as both others are blocked. Tapping
    // the second row unblocks Pal, so Pal's new line makes two and Pest's is still dropped.
    Play(R"(until 5 count ChatLine = 1
            tap UIChat_BlockListButton
            expect count UIChatBlock = 2
            tap UIChatBlock[1]
            expect text UIChatBlock/player = Pest
            back
            say pest "[#9] Pest||hey"
            say pal "[#3] Pal||friends again"
            expect count ChatLine = 2
            expect text UIChatText_Other/words = "friends again"
            tap UIChat_BlockListButton
            expect count UIChatBlock = 1)");
}

TEST_F(ChatScreenTest, TheBlockListShowsTheListOfItsLatestOpening) {
    const auto block = [](const std::string& name) {
        // The identifier differs from the name, so that unblocking by "id-Old" below shows which
        // of the two counts.
        MessageManager::SendMessage<Call_Chat_UserBlock>({.Name = name, .PFID = "id-" + name});
    };
    const auto reopen = [] {
        MessageManager::SendMessage<Call_Popup_Back>();
        MessageManager::SendMessage<Call_Popup_Open>({.PopupName = "UIPopup_ChatBlockList"});
    };
    block("Old");
    Play("open UIPopup_ChatBlockList\n wait 1\n expect count UIChatBlock = 1");

    // Each opening makes its rows anew, and they come a frame later: this one is closed before they do.
    block("New");
    // Closes and opens with no frame between, which leaves the rows of the earlier opening still
    // to come when the next one starts.
    reopen();
    ASSERT_FALSE(IsShown("UIChatBlock"));
    MessageManager::SendMessage<Call_Chat_UserUnblock>("id-Old");
    block("Newer");
    reopen();
    // The openings saw Old, then Old and New, then New and Newer. Rows left over from an earlier
    // one would show as extra rows or as Old.
    Play(R"(wait 1
            expect count UIChatBlock = 2
            expect text UIChatBlock[0]/player = New
            expect text UIChatBlock[1]/player = Newer)");
}

TEST_F(ChatScreenTest, WhatIsTypedIsSentRedeemedOrRefused) {
    Join();
    std::string outcome;
    auto& bus = Add<MessageListener>();
    // All three listeners append to one string, so an input that is both sent and answered with a
    // toast matches no expected outcome.
    bus.AddListener<Call_Chat_SendText>([&](const std::string& text) { outcome += "sent " + text; });
    bus.AddListener<Call_PlayFab_Coupon>([&](const std::string& code) { outcome += "coupon " + code; });
    bus.AddListener<Call_ToastMessage>([&](const std::string& text) { outcome += text; });
    // 48 syllables and an emoji of two UTF-16 units make 50, the longest text accepted. The two
    // spaces added in the first case are trimmed before the count, while "!" makes 51 and is
    // refused.
    const std::string fifty = Repeated("가", 48) + "😀";
    const std::string wrongCoupon = TextManager::GetText(TextManager::Text_Toast_WrongCoupon);
    const struct {
        std::string typed, outcome;
        bool kept;
    } cases[] = {{fifty + "  ", "sent " + fifty, false},
                 {fifty + "!", TextManager::GetText(TextManager::Text_Toast_MaxChatLength), true},
                 {"oh FuCk", TextManager::GetText(TextManager::Text_Toast_BadWord), true},
                 {"  ", "", true},
                 {"/coupon AbC1", "coupon AbC1", false},
                 {"/coupon ", wrongCoupon, true},
                 {"/coupon a-b", wrongCoupon, true},
                 {"/coupon 쿠폰", wrongCoupon, true},
                 {"try this: /coupon AbC1", wrongCoupon, true}};
    for (const auto& [typed, expected, kept] : cases) {
        // Refused text stays in the field and would otherwise run into the next case.
        Field().SetText("");
        Play("type UIChat_Input/field \"" + typed + "\"");
        // Cleared after the typing, so only what Enter causes is compared.
        outcome.clear();
        TestWindow::Get().PressEnter();
        EXPECT_EQ(outcome, expected) << typed;
        EXPECT_EQ(Field().Text(), kept ? typed : "");
        Advance(0.5);
    }
    // The listeners refer to the local outcome and must not outlive it.
    bus.RemoveMessageListener();
}

TEST_F(ChatScreenTest, ASyllableStillBeingComposedIsSentOnce) {
    Join();
    const auto bottom = [this] { return Find("ChatWindow/sheet").y() + Find("ChatWindow/sheet").height(); };
    const qreal atRest = bottom();
    Play("type UIChat_Input/field 안");
    // Typing raises the sheet by 1000 for the keyboard; sending has to bring it back down.
    EXPECT_EQ(bottom(), atRest - 1000);
    // The syllable is given as preedit text with nothing committed, as an input method does in
    // mid-composition. Send has to commit it first, or only 안 would go out.
    QInputMethodEvent composing("녕", {});
    QCoreApplication::sendEvent(&Find("UIChat_Input/typed"), &composing);
    Play("tap UIChat_Input/send\n until 5 text UIChatText_Me/words = 안녕");
    EXPECT_EQ(Field().Text(), "");
    EXPECT_EQ(bottom(), atRest);
}

TEST_F(ChatScreenTest, OnADesktopOneClickWhereSendStoodSends) {
    // A phone's keyboard pushes the window up; a desktop has none, and the player clicks where Send was.
    device.system.platform = Platform::Desktop;
    Join();
    const QQuickItem& send = Find("UIChat_Input/send");
    // Taken before typing, while the window is at rest.
    const QPointF resting = send.mapToScene(send.boundingRect().center());
    Play("type UIChat_Input/field hello");
    TestWindow& window = TestWindow::Get();
    window.Settle();
    // Pressed at the stored point and not by the item's name, which would find the button even if
    // it had moved.
    window.Press(resting);
    window.Release(resting);
    Play("until 5 text UIChatText_Me/words = hello");
    EXPECT_EQ(Field().Text(), "");
}

TEST_F(ChatScreenTest, TheLatestFortyLinesStayAndAReaderIsNotPulledDown) {
    Join();
    for (int number = 1; number <= 41; ++number) Play(fmt::format("say pal \"[#3] Pal||line {}\"", number));
    Play("expect count ChatLine = 40\n expect text ChatLine[0]/words = \"line 2\"");
    // Zero is the end with the newest line.
    EXPECT_NEAR(ScrollPosition(), 0, 0.001);

    // Stands for a reader halfway up; the next line must leave the position at 0.5.
    static_cast<ScrollView&>(Find("ChatWindow/lines")).SetVerticalNormalizedPosition(0.5f);
    TestWindow::Get().Settle();
    Play("say pal \"[#3] Pal||more\"");
    EXPECT_NEAR(ScrollPosition(), 0.5, 0.001);

    Play("tap UIChat_MiniButton");
    EXPECT_EQ(Find("ChatWindow/sheet").height(), 650);
    EXPECT_NEAR(ScrollPosition(), 0, 0.001);

    // Closing only hides the window: a line that comes meanwhile is there on reopening, scrolled
    // to the newest. Leaving by UIChat_ExitButton, further down, takes the bar offline.
    Play(R"(tap UIChat_CloseButton
            say pal "[#3] Pal||while closed"
            tap ChatBar
            expect text ChatLine/words = "while closed")");
    EXPECT_NEAR(ScrollPosition(), 0, 0.001);

    Play("tap UIChat_ExitButton\n tap Common/accept\n expect hidden ChatWindow\n expect shown ChatBar/offline");
    Join();
    // Joining again brings twenty lines, not the forty held before leaving.
    Play("until 5 count ChatLine = 20");
}

TEST_F(ChatScreenTest, AFailedConnectionLeavesTheBarOffline) {
    // Has to be in place before the tap that asks for the token.
    wire->Add({.call = backend::Call::GetChatToken, .error = {{backend::ErrorCode::Unavailable, "Try again."}}});
    Play("tap ChatBar\n wait 0.5\n tap Common/ok\n expect shown ChatBar/offline\n expect hidden ChatBar/connecting");
    // The failure must not block a retry: the next tap connects.
    Join();
}

TEST_F(ChatScreenTest, HostileLinesShowLiterallyAndFetchNothing) {
    Join();
    // The server holds names to the game's rule, but a name stored before it did, or another server, may break it.
    Msg_Chat hostile;
    hostile.PlayfabID = "troll";
    // The sender and the words carry markup, and the middle field holds values such as -1 and x
    // where others send plain numbers.
    hostile.SetMessages(
        "[#1] <size=200>Big|99999#-1#x#0x10|<color=#ff0000>red</color><br><img src='http://127.0.0.1:9/a.png'>");
    MessageManager::SendMessage<Event_Chat_ReceiveText>(hostile);
    Play(
        R"(expect text ChatLine/sender = "[#1] <size=200>Big"
            expect text ChatLine/words = "<color=#ff0000>red</color><br><img src='http://127.0.0.1:9/a.png'>"
            expect text ChatBar has <size=200>Big
            tap ChatLine
            expect text UIPopup_ChatUserPop/heading = <size=200>Big
            tap UIPopup_ChatUserPop/block
            tap UIChat_BlockListButton
            expect text UIChatBlock/player = <size=200>Big
            back)");

    // Longer than the service lets through, as another server might send them.
    for (const std::string& flood : {Repeated("W", 10'000), Repeated("\n", 10'000), "a" + Repeated("😀", 5'000)}) {
        Msg_Chat chat;
        // Not "troll", who was blocked above and whose lines would no longer appear.
        chat.PlayfabID = "nobody";
        chat.SetMessages(flood + "|" + Repeated("7#", 5'000) + "|" + flood);
        MessageManager::SendMessage<Event_Chat_ReceiveText>(chat);
        Play("tap ChatLine");
        EXPECT_LT(Find("ChatLine").height(), 400);
        for (const char* path :
             {"ChatLine/sender", "ChatLine/words", "ChatBar/latest", "UIPopup_ChatUserPop/heading"}) {
            // Long text may shrink to fit its label, but not below a readable size.
            EXPECT_GT(static_cast<Label&>(Find(path)).FittedSize(), 27) << path;
        }
        // Closes the popup that tapping the line opened, so the next round can reach its own line.
        Back();
    }
    // The image address in the first message would count as a download if it were ever rendered as
    // markup.
    EXPECT_EQ(wire->Count(backend::Fault::Download), 0);
}

}  // namespace
