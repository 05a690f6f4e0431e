/*
 * Starts the game in the shared test window and, on request, taps through the title until a battle
 * runs. When the window is the shipped one, the constructor lets it set the pace and call back for
 * each frame. Launch prepares the connection, settings and language before StartGame, and
 * EnterBattle builds on it, watching both messages and shown items.
 */
#include "app/Game.h"
#include "backend/rivals/Rivals.h"
#include "backend/service/EmbeddedBackend.h"
#include "drive/Driver.h"
#include "drive/TestWindow.h"
#include "frame/bus/MessageListener.h"
#include "frame/settings/AppSettings.h"
#include "platform/GameWindow.h"
#include "player/Data_Save.h"

Driver::Driver() {
    TestWindow& window = TestWindow::Get();
    GameWindow* shipped = window.Shipped();
    if (!shipped) return;
    screen = shipped;
    // The game's own window is the desktop game, which has no store and may have no mail program.
    device.system.platform = Platform::Desktop;
    // Waits go to the window, which calls RunFrame back through onFrame as its own frames come.
    pace = [&window](double seconds, int frames) { window.Wait(seconds, frames); };
    window.onFrame = [this](float seconds) { RunFrame(seconds); };
}

Driver::~Driver() {
    // The callback holds this driver, and the window lives on after it.
    TestWindow::Get().onFrame = nullptr;
    Stop();
}

backend::EmbeddedBackend& Driver::Backend() {
    if (!_backend) {
        // The clock and the language are read at each call, so changes made after this first use
        // still count.
        _backend = std::make_unique<backend::EmbeddedBackend>(
            backend::EmbeddedBackend::Options{.folder = device.system.DataFolder(),
                                              .stepped = true,
                                              .now = [this] { return device.clock.UtcNow(); },
                                              .rivals = [this] { return backend::MakeRivals(language); }});
    }
    return *_backend;
}

void Driver::Launch() {
    Restart();
    device.system.quit = false;
    _connection = connect ? connect() : Backend().Connect();
    AppSettings::Current() = AppSettings::Load(device.system.DataFolder(), settings);
    TextManager::ChangeLanguage(language);
    StartGame(*_connection);
}

void Driver::EnterBattle(std::shared_ptr<Data_Save> save) {
    constexpr double Patience = 60;
    Launch();
    // Stored once the account is known, and so newer than any copy in the cloud.
    auto& watcher = Add<MessageListener>();
    // The handler shares ownership of the save, and without one it does nothing.
    watcher.AddListener<MessageID::Event_Playfab_LoginSucceed>([save] {
        if (save) save->Save();
    });
    // Shared with the handler, so the flag stays valid even if a failed wait leaves this function
    // early.
    auto fighting = std::make_shared<bool>(false);
    watcher.AddListener<MessageID::Event_Battle_Start>([fighting] { *fighting = true; });

    const auto passTitle = [this] {
        // False means try again: each round deals with whichever panels are up, in the order they
        // can follow each other.
        if (IsShown("TopLoading/cover")) return false;
        if (IsShown("UITtile_GoogleLoginButton")) Tap("UITtile_GoogleLoginButton");
        if (IsShown("termsPanel")) Tap("termsPanel/ok");
        if (IsShown("namePanel") && TextOf("namePanel/field") != "") {
            Tap("namePanel/field");
            TestWindow::Get().Type(QString::fromStdString(nickname));
            Tap("namePanel/ok");
        }
        return IsShown("UIMain_StartButton");
    };
    Until(passTitle, Patience, "the prompt to start");
    Tap("UIMain_StartButton");
    Until([&] { return *fighting && !IsShown("TopLoading/cover") && !IsShown("InputLock"); }, Patience, "the battle");
    watcher.Object().Destroy();
    Advance(0.5);
}
