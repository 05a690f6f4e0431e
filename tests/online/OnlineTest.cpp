/*
 * Builds a run of the game on an embedded service and gives tests the steps that a player, a
 * stranger or a second device would take. Launch replaces the controllers and the connection, and
 * its listeners fill the dialogs, popups, toasts and account that tests read. SignIn has to come
 * before the rest of the start-up, which uses the account it brings. The device and the service
 * outlive a launch, so a new run finds what the last one stored.
 */
#include "online/OnlineTest.h"

#include "backend/protocol/Secrets.h"
#include "frame/settings/AppSettings.h"
#include "frame/time/OfflineRewardController.h"
#include "frame/time/TimeController.h"
#include "online/OnlineServices.h"
#include "player/UserController.h"
#include "rules/Item.h"

void OnlineTest::TearDown() {
    for (const std::string& error : TakeErrors())
        EXPECT_TRUE(error.starts_with("Backend error")) << "logged: " << error;
}

void OnlineTest::Launch() {
    // The old run has to end before its connection is replaced below.
    Stop();
    device.clock.elapsedSeconds += 60;
    device.system.quit = false;
    startsCompleted = 0;
    dialogs.clear();
    popups.clear();
    toasts.clear();
    line = std::make_unique<Line>(service.Connect());
    line->remote = remote;

    Restart();
    TextManager::Init();
    AppSettings::Current().PatchPublicKey = patchKey;
    Add<UserController>();
    Add<TimeController>(&Data_User::InboxCount);
    Add<OfflineRewardController>();
    playFab = &AddOnlineServices(Scenes::Instance().Base(), *line);
    // Asked for at each launch, once the controllers are there, so a test should read the field
    // again after a relaunch.
    user = *MessageManager::Ask<Get_UserData>();

    Listen<Call_Popup_Ok>([this](const Msg_CommonPopup& dialog) { dialogs.push_back(dialog); });
    Listen<Call_Popup_Open>([this](const Msg_Popup& popup) { popups.push_back(popup); });
    Listen<Call_ToastMessage>([this](const std::string& text) { toasts.push_back(text); });
    Listen<Event_Playfab_LoginSucceed>([this](const std::shared_ptr<PlayFabInfo>& info) { account = info; });
    Listen<Event_Playfab_InitComplete>([this] { ++startsCompleted; });
}

void OnlineTest::SignIn() { SendAndSettle<Call_PlayFab_LoginGoogle>(); }

void OnlineTest::StartUp() {
    SignIn();
    // An account that already has a name skips this step, as on a second start.
    if (account->DisplayName.empty()) SendAndSettle<Call_PlayFab_CheckNickname>({.Nickname = "Hero"});
    SendAndSettle<Call_PlayFab_VersionCheck>();
}

void OnlineTest::SwitchDevice() {
    // A swap, so a second call leads back to the first device. The data folder is not exchanged.
    std::swap(device.preferences, _otherDevice);
    Relaunch();
}

void OnlineTest::Upload() {
    Advance(2.1, 0.3f);
    SendAndSettle<Call_Playfab_Save>();
}

std::string OnlineTest::CloseDialog() {
    EXPECT_EQ(dialogs.size(), 1u);
    if (dialogs.empty()) return {};
    const Msg_CommonPopup dialog = dialogs.front();
    // The dialog is copied and taken off the list before its callback runs, because the callback
    // may open another one, which lands in the same list.
    dialogs.pop_front();
    if (dialog.Callback) dialog.Callback(true);
    Settle();
    return dialog.Content;
}

void OnlineTest::Earn(int64_t amount) {
    Send<Call_User_AddItem>(std::make_shared<Item>(Type_Item::Mileage, 0, BigInt(amount)));
}

int64_t OnlineTest::ProgressOf(const std::string& save) {
    const auto record = Data_Save::FromJson(save);
    // A save that cannot be read counts as no progress.
    return record ? std::stoll(record->Items.at(static_cast<size_t>(Type_Item::Mileage))) : 0;
}

std::unique_ptr<backend::TestPlayer> OnlineTest::Stranger(const std::string& name) {
    auto player = std::make_unique<backend::TestPlayer>(service.Connect());
    player->SignIn(name);
    player->Do(&backend::Client::SetDisplayName, name);
    return player;
}

std::unique_ptr<backend::TestPlayer> OnlineTest::TakeOver(const std::string& stamp) {
    auto other = std::make_unique<backend::TestPlayer>(service.Connect());
    // The secret comes from the game's own data folder, so this client signs in to the same
    // account. The game must have stored one before, or value() throws.
    const std::string secret = backend::DeviceSecret(device.system.DataFolder()).value();
    other->Do(&backend::Client::SignIn, backend::SignInRequest{.credential = {.secret = secret}});
    other->Do(&backend::Client::UpdateUserData, backend::Values{{DataKey::SessionStamp, stamp}});
    return other;
}
