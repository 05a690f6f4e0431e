/*
 * Opens and closes popups through messages and requests, then checks with scripts which windows
 * are on show and how they take the back key. Opening takes a moment, so most requests are
 * followed by a short wait before the script looks. Failed openings are read from the error log,
 * and callbacks and end events are counted to prove that they happen once.
 */
#include "frame/bus/MessageListener.h"
#include "frame/define/PopupNames.h"
#include "game/GameTest.h"
#include "rules/Item.h"
#include "ui/base/Requests.h"

namespace {

using enum MessageID;

class PopupLoaderTest : public GameTest {
protected:
    PopupLoaderTest() { EnterBattle(); }
    // Lets enough game time pass for a requested window to load and show.
    void Settle() { Advance(0.3); }
};

TEST_F(PopupLoaderTest, TheBackKeyObeysTheLockOfWhatIsOnTop) {
    MessageManager::SendMessage<Call_Popup_Ok>({.Content = "Maintenance", .Quit = true});
    Settle();
    OpenPopup(PopupName::UIPopup_Exit);
    Settle();
    // The first back closes the exit window on top; the second meets the quit dialog, which must
    // stay.
    Play("back\n expect hidden UIPopup_Exit\n back\n expect shown Common");

    // The review window was not opened here. Closing it must leave the dialog's lock alone, so the
    // next back still changes nothing until the button is tapped.
    ClosePopup(PopupName::UIPopup_Review);
    Play("back\n expect shown Common\n tap Common/ok\n expect hidden Common\n back\n expect shown UIPopup_Exit");
}

TEST_F(PopupLoaderTest, ALockedWindowIgnoresTheBackKeyAndItsButtonEndsItOnce) {
    int ends = 0;
    Add<MessageListener>().AddListener<Event_Battle_Stage_DragonNestEnd>([&ends] { ++ends; });
    const SharedList<Item> loot{std::make_shared<Item>(Type_Item::Gold, 0, 500)};
    MessageManager::SendMessage<Call_Popup_Open>({"UIPopup_Reward_DragonNest", loot, true});
    Settle();
    // With no window open, back brings up UIPopup_Exit; its absence shows that the locked window
    // took both key presses.
    Play("back\n back\n expect shown UIPopup_Reward_DragonNest\n expect hidden UIPopup_Exit");
    Play("tap UIPopup_Reward_DragonNest/ok\n expect hidden UIPopup_Reward_DragonNest");
    EXPECT_EQ(ends, 1);
}

TEST_F(PopupLoaderTest, ADialogButtonClosesItsOwnDialogAndAnswersOnce) {
    // A window that was open before comes back inside the call, above the dialog.
    Play("back\n back");
    int answers = 0;
    // The answer opens another window while the dialog is on its way out. The dialog has to close
    // itself by identity, since closing whatever is on top would take the exit window instead.
    AskYesNo("Sure?", [&answers] {
        ++answers;
        OpenPopup(PopupName::UIPopup_Exit);
    });
    Settle();
    Play("tap Common/accept\n expect hidden Common\n expect shown UIPopup_Exit");
    EXPECT_EQ(answers, 1);

    AskYesNo("Sure?", [&answers] { ++answers; });
    // Back dismisses the question without accepting it: the count stays at 1 and the window
    // beneath stays open.
    Play("back\n expect hidden Common\n expect shown UIPopup_Exit");
    EXPECT_EQ(answers, 1);
}

TEST_F(PopupLoaderTest, AWindowClosedWhileLoadingNeverShows) {
    OpenPopup(PopupName::UIPopup_Exit);
    ClosePopup(PopupName::UIPopup_Exit);
    Settle();
    // The exit window can still be opened, and just once, so the abandoned load leaves neither a
    // blocked name nor a second copy.
    Play("expect hidden UIPopup_Exit\n back\n expect count UIPopup_Exit = 1");
}

TEST_F(PopupLoaderTest, AFailedOpeningIsLoggedAndFreesTheName) {
    // The second round is the real check: if the name still counted as open after the first
    // failure, no new error would be logged.
    for (int attempt = 0; attempt < 2; ++attempt) {
        OpenPopup("UIPopup_Missing");
        Settle();
        const auto errors = TakeErrors();
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back(), "LoadObject:UIPopup_Missing");
    }
    // This window takes a time as a string, so a number makes the opening fail with one error; the
    // proper argument must then work under the same name.
    OpenPopup(PopupName::UIPopup_SaveDiff, 5);
    Settle();
    EXPECT_EQ(TakeErrors().size(), 1u);
    OpenPopup(PopupName::UIPopup_SaveDiff, std::string("2024/05/01 03:00:00"));
    Settle();
    // The stamp is displayed nine hours later than the text passed in: 03:00 becomes 12:00.
    Play("back\n expect text cloud/stamp = \"2024/05/01 12:00:00\"");
}

TEST_F(PopupLoaderTest, ANewToastPushesTheLastOneOut) {
    MessageManager::SendMessage<Call_ToastMessage>("first");
    Settle();
    MessageManager::SendMessage<Call_ToastMessage_Dia>(30);
    // By now the first toast has had 0.7 seconds. The count shows that one toast is left, and the
    // text shows that it is the newer one.
    Play("wait 0.4\n expect count UIToast = 1\n expect text UIToast has 30\n wait 1\n expect hidden UIToast");
}

}  // namespace
