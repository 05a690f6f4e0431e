/*
 * Checks how the inbox window lists and claims mail, including mail that arrives late, expires or
 * holds odd values. Most tests send mail through the backend's operator, drive the window by
 * script and read the diamonds or rows that result. Faults and delays are set on the wire before
 * the request they are meant for, and the wire's record of requests shows what the window really
 * asked for.
 */
#include <QQuickItem>

#include "engine/Numbers.h"
#include "frame/bus/MessageManager.h"
#include "game/WiredGameTest.h"
#include "player/Data_User.h"
#include "rules/Data_Inbox.h"

namespace {

class MailboxTest : public WiredGameTest {
protected:
    // Starting from no diamonds makes the expected amounts plain sums of the claimed mails.
    void SetUp() override { Play("battle new Diamond=0"); }

    void SendDiamonds(int amount, int days = 7, const std::string& title = "Gift") {
        Backend().GetOperator().SendMail(User().PlayFabID(), {title, ToIndex(Type_Item::Diamond), 0, amount, days});
    }
};

// The open list holds 1 and 20, so the first claim gives 21. The 300 sent afterwards stays in the
// inbox until the window is opened again, and brings the total to 321.
TEST_F(MailboxTest, ClaimAllLeavesMailThatCameAfterTheList) {
    SendDiamonds(1);
    SendDiamonds(20);
    Play("open UIPopup_Inbox");
    SendDiamonds(300);
    Play(R"(tap claimAll
            expect item Diamond = 21
            tap UIPopup_Reward/ok
            back
            open UIPopup_Inbox
            expect count UIPopup_Inbox_ItemButton = 1
            tap claimAll
            expect item Diamond = 321)");
}

TEST_F(MailboxTest, ClaimAllIsDimWhileThereIsNoMailAndSaysSoWhenTapped) {
    Play("open UIPopup_Inbox\n wait 1");
    // The colour with an empty inbox is kept to compare with later, so the test names no
    // particular colour.
    const QVariant dim = Find("claimAll").property("color");
    Play("tap claimAll\n expect text UIToast has 없습니다\n back");
    SendDiamonds(1);
    Play("open UIPopup_Inbox\n wait 1\n expect count UIPopup_Inbox_ItemButton = 1");
    EXPECT_NE(Find("claimAll").property("color"), dim);
}

TEST_F(MailboxTest, OneClaimAtATimeAndNoneOfExpiredMail) {
    SendDiamonds(1, /*days=*/1);
    SendDiamonds(20);
    SendDiamonds(300);
    Play("open UIPopup_Inbox");
    // Moves the clock 25 hours on while the list is open: the one-day mail expires but keeps its
    // row, and the seven-day ones stay valid.
    device.clock.elapsedSeconds += 25 * 60 * 60;
    Play("tap UIPopup_Inbox_ItemButton[0]/claim\n expect text UIToast has 기간");

    // The late answer keeps the first claim under way while the second is tapped. Only the 20
    // arrives, and the single request counted below shows that neither the expired mail nor the
    // second tap sent one.
    wire->Add({.call = backend::Call::RemoveInboxItem, .latePolls = 60});
    Play(R"(tap UIPopup_Inbox_ItemButton[1]/claim
            tap UIPopup_Inbox_ItemButton[2]/claim
            wait 2
            expect item Diamond = 20
            tap UIPopup_Reward/ok
            back
            open UIPopup_Inbox
            expect count UIPopup_Inbox_ItemButton = 1)");
    EXPECT_EQ(wire->Count(backend::Call::RemoveInboxItem), 1);
}

TEST_F(MailboxTest, AFailedListSaysSoAndOverlappingListsGiveEachMailOneRow) {
    SendDiamonds(1);
    wire->Add({.call = backend::Call::GetUserData, .bodyPart = "Inbox", .error = backend::Error{500, "Down"}});
    Play(R"(allow Down
            open UIPopup_Inbox
            tap UIPopup_Common/ok
            expect text UIPopup_Inbox/mails has 불러오지
            back)");

    // The answer is held back long enough for the window to be closed and opened again, so two
    // lists are awaited for the same mail.
    wire->Add({.call = backend::Call::GetUserData, .bodyPart = "Inbox", .latePolls = 90});
    Play(R"(open UIPopup_Inbox
            expect shown UIPopup_Inbox/LoadingScript
            back
            open UIPopup_Inbox
            wait 2
            expect count UIPopup_Inbox_ItemButton = 1)");
}

TEST_F(MailboxTest, HostileMailIsShownAsItIs) {
    const std::string tagged = R"(<size=300><img src="http://evil.test/a.png">{0}<br>)";
    // The cast makes the shift happen in 64 bits; the result, 4,398,046,511,104, does not fit in
    // 32.
    const int64_t farOff = int64_t{4} << 40;
    const auto mail = [&](std::string title, int type, int id) {
        return std::make_shared<Data_Inbox>(Data_Inbox{std::move(title), type, id, 1, farOff});
    };
    Play("open UIPopup_Inbox");
    // Counted after the window has opened, so that its own loading is not taken for a request
    // caused by the mail below.
    const size_t requests = wire->Requests().size();
    // The backend would refuse to store some of these; another server might not.
    MessageManager::SendMessage<MessageID::Event_PlayFab_Inboxes>(SharedList<Data_Inbox>{
        mail(tagged, ToIndex(Type_Item::Equipment), 99999), mail(tagged, ToIndex(Type_Item::ShopBox), -1),
        mail(std::string(10000, 'W'), 777, 0), mail("", ToIndex(Type_Item::Costume), -5)});
    Play("wait 0.5\n expect count UIPopup_Inbox_ItemButton = 4");
    EXPECT_EQ(TextOf("UIPopup_Inbox_ItemButton[0]/subject"), tagged);
    // A shop box gets a prefix before its title; the tags and the {0} after it must stay as plain
    // characters.
    EXPECT_EQ(TextOf("UIPopup_Inbox_ItemButton[1]/subject"), "[상점] " + tagged);
    EXPECT_EQ(wire->Requests().size(), requests);
}

}  // namespace
