/*
 * Drives signing in, consent, naming, linking, bans and server errors through the game's events,
 * with a scripted line that can make chosen calls fail. A test queues its faults first, sends the
 * event, lets the frames settle, and then reads the account, the stored login type and the
 * dialogs. Launch begins a new run, after which the test signs in or starts up again, so what
 * still holds then must have been stored. Closing a dialog also returns its text, which is how the
 * messages are compared.
 */
#include <fstream>

#include "frame/define/GameDefine.h"
#include "frame/format/Strings.h"
#include "frame/format/Tags.h"
#include "online/OnlineTest.h"

namespace {

class AccountTest : public OnlineTest {
protected:
    static int LoginType() { return Prefs().GetInt(GameDefine::SaveKey_Login_Type); }
};

TEST_F(AccountTest, ConsentAndNameComeBackAtTheNextSignIn) {
    SignIn();
    const std::string id = account->PlayFabID;
    EXPECT_FALSE(account->Terms);
    EXPECT_EQ(LoginType(), 1);

    const auto refused = Collect<Event_Title_TermsFailed>();
    // Incomplete consent is refused without a dialog; the complete one after it is refused because
    // the service fails. That makes two refusals but a single dialog.
    SendAndSettle<Event_Title_TermsComplete>({.PPYes = true});
    line->Add({.call = Call::UpdateStatistics, .error = Outage});
    SendAndSettle<Event_Title_TermsComplete>({true, true, true, false});
    EXPECT_EQ(refused->size(), 2u);
    EXPECT_FALSE(account->Terms);
    EXPECT_EQ(CloseDialog(), "Server Error (1200)<br>Try again.");
    SendAndSettle<Event_Title_TermsComplete>({true, true, true, false});

    Stranger("Taken");
    std::vector<std::pair<std::string, bool>> answers;
    for (const char* name : {"Taken", "용사"}) {
        SendAndSettle<Call_PlayFab_CheckNickname>(
            {name, [&](const std::string& stored, bool accepted) { answers.emplace_back(stored, accepted); }});
    }
    // The two-letter name is stored with a space after it, and the callback receives that stored
    // form, not what was typed.
    EXPECT_EQ(answers, (decltype(answers){{"Taken", false}, {"용사 ", true}}));
    EXPECT_TRUE(dialogs.empty());

    Send<Call_User_Logout>();
    EXPECT_EQ(LoginType(), 0);
    Launch();
    SignIn();
    EXPECT_EQ(account->PlayFabID, id);
    EXPECT_EQ(account->DisplayName, "용사 ");
    EXPECT_TRUE(account->Terms && account->Push && !account->NightPush);
}

TEST_F(AccountTest, EveryFailedSignInIsReportedOnALaterFrame) {
    const auto failures = Collect<Event_Playfab_LoginFailed>();
    line->Add({.call = Call::SignIn, .error = Outage});
    SignIn();
    EXPECT_EQ(failures->size(), 1u);
    CloseDialog();
    EXPECT_FALSE(device.system.quit);

    std::ofstream(device.system.DataFolder() / "account.secret") << "not a secret";
    Send<Call_PlayFab_LoginGoogle>();
    // No frame has run since the request, so the second failure must not have been reported yet. A
    // listener may thus rely on hearing of it after its own call has returned.
    EXPECT_EQ(failures->size(), 1u);
    Settle();
    EXPECT_EQ(failures->size(), 2u);
    EXPECT_EQ(toasts, std::vector(2, Text(TextManager::Text_Toast_LoginFailed)));
    EXPECT_FALSE(account);
}

TEST_F(AccountTest, LinkedFormsReachTheSameAccount) {
    const std::string custom = "a custom id of some length";
    SignIn();
    const std::string id = account->PlayFabID;
    const auto links = Collect<Event_PlayFab_Login_Link>();
    playFab->PlayFabLinkCustomID(custom);
    playFab->GameCenterLogin(true);
    Settle();
    EXPECT_EQ(links->size(), 2u);

    // Clears the account before signing in, so that one left from the previous form cannot pass
    // for the result. A failed sign-in returns an empty id, which matches no linked account.
    const auto signsInto = [&](int loginType, const std::function<void()>& form) {
        Launch();
        account.reset();
        form();
        Settle();
        EXPECT_EQ(LoginType(), loginType);
        return account ? account->PlayFabID : "";
    };
    EXPECT_EQ(signsInto(200, [&] { playFab->PlayFabCustomLogin(custom); }), id);
    EXPECT_EQ(signsInto(2, [&] { playFab->GameCenterLogin(false); }), id);
    // The guest form was never linked, so it has to end in a different account.
    EXPECT_NE(signsInto(100, [&] { playFab->PlayFabGuestLogin_IOS(); }), id);
}

TEST_F(AccountTest, OnlySomeErrorsEndTheGame) {
    for (const auto& [code, quits] :
         std::map<int, bool>{{1000, false}, {1001, true}, {1074, true}, {1130, true}, {1136, true}}) {
        Relaunch();
        line->Add({.call = Call::GetNews, .error = backend::Error{code, "<size=900>"}});
        // This fault hits the version check, which is sent first; the dialog closed below must
        // nevertheless be the one about the news.
        line->Add({.call = Call::GetTitleData, .error = backend::Error{code, "only logged"}});
        Send<Call_PlayFab_VersionCheck_Interval>();
        SendAndSettle<Call_PlayFab_News>();
        // Tags in the server's message are escaped, so that they are shown as text and cannot
        // restyle the dialog.
        EXPECT_EQ(CloseDialog(), Format("Server Error ({0})<br>{1}", code, EscapeTags("<size=900>")));
        EXPECT_EQ(device.system.quit, quits) << code;
    }
}

TEST_F(AccountTest, ABanStopsTheGameWithOneDialogAndRefusesTheNextSignIn) {
    StartUp();
    // The ban ends at 03:00 and the dialog says 12:00, since the time is shown nine hours ahead of
    // the one given here.
    Operator().Ban(account->PlayFabID, "Spam", DateTime::FromCalendar({2030, 1, 1, 3, 0, 0}));
    // Nothing is sent here: the running game has to find out about the ban by itself as time
    // passes.
    Advance(70, 0.25f);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(CloseDialog(), Format(Text(TextManager::Text_Msg_Banned_Expire), "Spam", "2030/01/01 12:00:00"));
    EXPECT_TRUE(device.system.quit);

    Operator().Ban(account->PlayFabID, "Cheating");
    Launch();
    SignIn();
    EXPECT_EQ(CloseDialog(), Format(Text(TextManager::Text_Msg_Banned_Forever), "Cheating"));
    EXPECT_TRUE(device.system.quit);
}

TEST_F(AccountTest, OnlyARemoteBackendNeedsTheNetwork) {
    device.system.reachable = false;
    StartUp();
    EXPECT_EQ(startsCompleted, 1);

    remote = true;
    Launch();
    Step();
    // The network returns after the first frame, but the decision to stop has been made by then
    // and must stand.
    device.system.reachable = true;
    Settle();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(CloseDialog(), Text(TextManager::Text_Msg_NetworkInstability));
    EXPECT_TRUE(device.system.quit);
}

}  // namespace
