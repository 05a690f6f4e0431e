/*
 * Checks how stored switches, the settings file and command options become device state. Messages
 * drive the picture settings: a controller hears of sleep mode or a quality change and sets the
 * fake screen, which the test reads back. The file tests write their own settings.conf into the
 * fake data folder and load it from there.
 */
#include <fstream>

#include "frame/GameUtil.h"
#include "frame/define/GameDefine.h"
#include "frame/settings/AppSettings.h"
#include "frame/settings/SettingController.h"
#include "frame/settings/SettingManager.h"
#include "support/EngineTest.h"

namespace {

using Settings = EngineTest;
using enum MessageID;

TEST_F(Settings, QualityAndSleepModeSetFrameRateAndResolution) {
    using Picture = std::tuple<int, int, int>;
    FakeScreen& screen = device.screen;
    const auto picture = [&] { return Picture{screen.frameRate, screen.resolution.width, screen.resolution.height}; };
    // The odd width shows the rounding: half of 1081 is 540. Doubling that would give 1080, so
    // full size can't be regained by calculation.
    screen.size = {1081, 2340};
    Add<SettingController>();
    EXPECT_EQ(picture(), Picture(60, 1081, 2340));

    MessageManager::SendMessage<Call_SleepMode_On>();
    EXPECT_EQ(picture(), Picture(30, 540, 1170));
    // Acts as a device that reports the lowered resolution as its size. Waking must return to the
    // size known at the start, not to this one.
    screen.size = screen.resolution;
    MessageManager::SendMessage<Call_SleepMode_Off>();
    EXPECT_EQ(picture(), Picture(60, 1081, 2340));

    // Level 2 comes last, after a halved one, so that it proves the full resolution returns while
    // the frame rate stays at 30.
    const std::pair<int, Picture> levels[] = {
        {0, {60, 1081, 2340}}, {1, {30, 540, 1170}}, {4, {30, 540, 1170}}, {2, {30, 1081, 2340}}};
    for (const auto& [level, expected] : levels) {
        SettingManager::SetQuality(level);
        MessageManager::SendMessage<Event_Setting_QualityUpdate>();
        EXPECT_EQ(picture(), expected) << level;
    }
}

TEST_F(Settings, BattleSwitchesBelongToTheDeviceAndLoadWithThePlayer) {
    SettingManager::SetUserID("first");
    GameDefine::SetSaveKey_Save("first");
    SettingManager::SetCameraShake(false);
    // A restart forgets the player, so the save key has no name in front and the switch reads as
    // its default until a player is set.
    Restart();
    EXPECT_EQ(GameDefine::SaveKey_SaveTime(), "_time");
    EXPECT_TRUE(SettingManager::CameraShake());

    SettingManager::SetUserID("second");
    // The first player's choice holds for the second, while a switch that nobody touched keeps its
    // default.
    EXPECT_FALSE(SettingManager::CameraShake());
    EXPECT_TRUE(SettingManager::DamageShow());
}

TEST_F(Settings, OptionsOverrideTheDataFolderWhichOverridesTheShippedFile) {
    // Covers a comment, Windows line ends, a blank line, spaces around key and value, and a last
    // line without an end. The address holds = and #, so the line must be split at its first = and
    // a later # kept.
    std::ofstream(device.system.DataFolder() / "settings.conf")
        << "# mine\r\n\r\n store_url_ios = https://a.example/?id=1#top \r\nstore_update=failed";
    const std::string options[] = {"store_update=available"};
    const AppSettings settings = AppSettings::Load(device.system.DataFolder(), options);
    EXPECT_EQ(settings.StoreUrlIOS, "https://a.example/?id=1#top");
    EXPECT_EQ(settings.StoreUpdate, AppSettings::StoreUpdateAnswer::Available);
    EXPECT_EQ(settings.ChatAppId, "a91e7c3b-2d6f-4a5e-97e4-7f2c9d3b1a63");
}

TEST_F(Settings, ABadLineIsRefusedWithItsPlace) {
    const std::filesystem::path file = device.system.DataFolder() / "settings.conf";
    for (const char* line : {"event_end", "event_end = soon", "store_update = maybe", "colour = red"}) {
        // The leading line break puts the bad line second, hence the :2: in the message. The
        // temporary stream closes at the end of the statement, so the text is on disk before it is
        // loaded.
        std::ofstream(file) << "\n" << line;
        try {
            AppSettings::Load(device.system.DataFolder());
            ADD_FAILURE() << "accepted " << line;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(file.string() + ":2: ")) << error.what();
        }
    }
}

TEST_F(Settings, TheStorePageDependsOnThePlatform) {
    AppSettings::Current().StoreUrlIOS = "ios-page";
    AppSettings::Current().StoreUrlAndroidPrefix = "details?id=";
    AppSettings::Current().ApplicationId = "game";
    // Three platforms but two pages: the desktop opens nothing.
    for (const Platform platform : {Platform::Desktop, Platform::Android, Platform::IOS}) {
        device.system.platform = platform;
        GameUtil::GotoStore();
    }
    EXPECT_EQ(device.system.openedUrls, (std::vector<std::string>{"details?id=game", "ios-page"}));
}

}  // namespace
