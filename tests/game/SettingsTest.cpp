/*
 * Tests the settings window by tapping its controls and then reading the effect from the simulated
 * device, the backend or the window itself. Several tests start the battle again to see whether a
 * choice was stored or a changed platform is noticed. The wire supplies a failed save, and the
 * device records the clipboard and the addresses it was asked to open.
 */
#include <QQuickItem>
#include <QUrl>
#include <QUrlQuery>

#include "frame/define/Enums.h"
#include "frame/define/GameDefine.h"
#include "frame/settings/SettingManager.h"
#include "game/WiredGameTest.h"

namespace {

using SettingsTest = WiredGameTest;

TEST_F(SettingsTest, ChoicesTakeEffectAndOutlastARestart) {
    Play("battle new\n tap SettingButton");
    // Read before the quality is changed, as the lowest choice must bring the frame rate below it.
    const int bestFrameRate = device.screen.frameRate;
    // A number after a slider is the point along it to tap, so 0.25 should set a quarter of the
    // volume; the checks allow 0.01 either way.
    Play(R"(tap UIPopup_Setting/music 0.25
            tap UIPopup_Setting/effects 0.75
            tap UIPopup_Setting_QualityButton[0]
            tap UIPopup_Setting_DamageButton
            expect count UIPopup_Setting_QualityButton/chosen = 1)");
    EXPECT_NEAR(device.sound.musicVolume, 0.25, 0.01);
    EXPECT_NEAR(device.sound.effectsVolume, 0.75, 0.01);
    EXPECT_LT(device.screen.frameRate, bestFrameRate);

    // Without "new" the battle starts again on what was stored. The camera shake button, which was
    // not touched, must still be lit, so the damage button is not dark merely because everything
    // is.
    Play(R"(battle
            tap SettingButton
            expect shown UIPopup_Setting_QualityButton[0]/chosen
            expect hidden UIPopup_Setting_DamageButton/lit
            expect shown UIPopup_Setting_CameraShakeButton/lit)");
    EXPECT_FALSE(SettingManager::DamageShow());
    EXPECT_NEAR(Find("UIPopup_Setting/music").property("value").toReal(), 0.25, 0.01);
    // Sleep mode lies over the whole window, so the coupon button is still there but covered.
    Play("tap UIPopup_Setting_SleepModeButton\n expect covered UIPopup_Setting_CouponButton");
}

TEST_F(SettingsTest, ASaveIsAnnouncedOnlyOnceConfirmedAndThenCoolsDown) {
    Play("battle new\n wait 3\n tap SettingButton");
    // Makes a save fail once with a passing error, so that tapping the button and having the save
    // confirmed become two separate moments.
    wire->Add({.call = backend::Call::UpdateUserData, .error = {{backend::ErrorCode::Unavailable, "Try again."}}});
    // The button counts down from 30 even while its window is closed: after 11.6 seconds 18.4 are
    // left, shown as 18. No toast may appear until a later save succeeds, even though the button
    // is ready again by then. The last tap shows that a confirmed save is announced again.
    Play(R"(allow "Try again"
            tap UIPopup_Setting_SaveButton
            expect text UIPopup_Setting_SaveButton = 30
            expect hidden UIToast
            back
            wait 11.6
            tap SettingButton
            expect text UIPopup_Setting_SaveButton = 18
            until 20 text UIPopup_Setting_SaveButton = 저장
            expect hidden UIToast
            until 40 text UIToast = 저장했습니다.
            wait 5
            tap UIPopup_Setting_SaveButton
            expect text UIToast = 저장했습니다.)");
}

TEST_F(SettingsTest, TheAccountIsCopiedMailedAndSignedOut) {
    Play(R"(set support_address=help@game.example
            nickname 용감한곰
            battle new
            tap SettingButton
            expect shown UIPopup_Setting/onDevice
            expect hidden UIPopup_Setting_AccountGuestInfo
            tap UIPopup_Setting_IDCopyButton
            tap UIPopup_Setting_ContactButton
            tap UIPopup_Setting_DeleteButton)");
    const std::string id = Backend().GetOperator().FindAccount("용감한곰").value();
    EXPECT_EQ(device.system.clipboard, id);
    // Takes the mail's text back out of the opened address. Strict parsing rejects a badly encoded
    // address instead of mending it, and asking for a mail that was not opened throws.
    const auto bodyOf = [this](size_t mail) {
        const QUrl url(QString::fromStdString(device.system.openedUrls.at(mail)), QUrl::StrictMode);
        return QUrlQuery(url).queryItemValue("body", QUrl::FullyDecoded).toStdString();
    };
    // Compared in encoded form, because the spaces must be written as %20: mail programs may show
    // a plus sign as it is.
    EXPECT_TRUE(device.system.openedUrls.at(0).starts_with(
        "mailto:help@game.example?subject=%EB%AC%B8%EC%9D%98%20%EB%A9%94%EC%9D%BC&body="));
    // Mails are numbered in the order of the taps: 0 is the contact mail and 1 the deletion
    // request.
    EXPECT_TRUE(bodyOf(0).ends_with("UserID : " + id + "\n\n__________"));
    EXPECT_NE(bodyOf(1).find("[용감한곰]\n- ID : [" + id + "]"), std::string::npos);

    // Refusing the question must leave the game running. Accepting ends it, and the next launch
    // has to stop at the login button instead of signing in by itself.
    Play("tap UIPopup_Setting_LogOutButton\n tap Common/refuse");
    EXPECT_FALSE(device.system.quit);
    Play(R"(tap UIPopup_Setting_LogOutButton
            tap Common/accept
            ended
            launch
            wait 8
            expect shown UITtile_GoogleLoginButton)");
}

TEST_F(SettingsTest, WithoutAMailAppThePlayerIsToldWhereToWrite) {
    // The device still records the address it was asked to open but reports failure, so the
    // support address must be shown and copied instead.
    device.system.opensUrls = false;
    Play(R"(set support_address=help@game.example
            language en
            battle new
            tap SettingButton
            tap UIPopup_Setting_ContactButton
            expect text Common has help@game.example)");
    EXPECT_EQ(device.system.clipboard, "help@game.example");
    // The English game writes its mail in English.
    EXPECT_TRUE(device.system.openedUrls.at(0).starts_with(
        "mailto:help@game.example?subject=Support%20request&body=Please%20write%20your%20question%20here."));
    // A desktop may have handed the mail to a launcher that finds no mail program.
    device.system.opensUrls = true;
    // On a desktop the address is shown even though opening the mail is reported as a success.
    device.system.platform = Platform::Desktop;
    Play("tap Common/ok\n tap UIPopup_Setting_DeleteButton\n expect text Common has help@game.example");
    const QUrl url(QString::fromStdString(device.system.openedUrls.at(1)), QUrl::StrictMode);
    EXPECT_EQ(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded), "Account deletion");
}

TEST_F(SettingsTest, TheQuitWindowOffersAReviewOnlyWhereThereIsAStore) {
    Play("battle new\n back\n expect shown UIPopupExit_ReviewButton");
    // The battle is started again after the switch, so the quit window is built for the new
    // platform. Its quit button must remain when the review button goes.
    device.system.platform = Platform::Desktop;
    Play("battle\n back\n expect hidden UIPopupExit_ReviewButton\n expect shown UIPopupExit_QuitButton");
}

TEST_F(SettingsTest, AGuestIsToldSo) {
    Play("battle new");
    // The login type is changed after the battle has started but before the window opens, so the
    // window has to read the stored value when it is shown.
    device.preferences.SetInt(GameDefine::SaveKey_Login_Type, static_cast<int>(Type_Login::Guest));
    Play("tap SettingButton\n expect shown UIPopup_Setting/guest\n expect hidden UIPopup_Setting_AccountLinkInfo");
}

}  // namespace
