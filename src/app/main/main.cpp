#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

#include <QGuiApplication>

#include "app/Game.h"
#include "app/main/Options.h"
#include "backend/rivals/Rivals.h"
#include "backend/service/EmbeddedBackend.h"
#include "engine/Engine.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/TextManager.h"
#include "platform/GameWindow.h"
#include "platform/PlatformDevice.h"
#include "platform/network/NetworkConnection.h"
#include "tables/Text.h"
#include "ui/base/UIStage.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

TextManager::Language LanguageOf(const Options& options) {
    return options.language == "en" ? TextManager::Language::EN : TextManager::Language::KO;
}

/// The way to the backend, and the backend itself when it is the embedded one.
struct Backend {
    std::optional<backend::EmbeddedBackend> embedded;
    std::unique_ptr<backend::Connection> connection;

    Backend(const Options& options, const std::filesystem::path& folder, const AppSettings& settings) {
        if (!options.server.empty()) {
            connection = std::make_unique<NetworkConnection>(options.server, options.serverAuthority);
            return;
        }
        embedded.emplace(
            backend::EmbeddedBackend::Options{.folder = folder,
                                              .rivals = [&options] { return backend::MakeRivals(LanguageOf(options)); },
                                              .titleId = settings.TitleId,
                                              .chatAppId = settings.ChatAppId});
        connection = embedded->Connect(std::make_unique<WebDownloader>());
    }
};

/// A platform chosen by hand, such as offscreen, may need none.
bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM"); }

int Play(const Options& options) {
    const std::filesystem::path folder =
        options.dataFolder.empty() ? PlatformDevice::DefaultDataFolder() : std::filesystem::path(options.dataFolder);
    GameWindow window;
    PlatformDevice device(folder, window);
    const AppSettings settings = AppSettings::Load(folder, options.settings);
    // Damaged design tables are reported here, before a window opens.
    Table::Text::CountEntities();
    Backend backend(options, folder, settings);

    RegisterQmlTypes();
    UIStage stage(*window.contentItem());
    Engine engine(device.Interfaces());
    AppSettings::Current() = settings;
    TextManager::ChangeLanguage(LanguageOf(options));
    StartGame(*backend.connection);

    window.OnFrame = [&](float seconds) {
        engine.Step(seconds);
        device.AfterFrame();
        stage.ShowWorld(window.ResolutionScale(), true);
        if (stopRequested) QCoreApplication::quit();
    };
    window.OnFocus = [&](bool focused) {
        engine.SetFocus(focused);
        if (!focused) device.Flush();
    };
    window.OnBackKey = [&] { stage.PressBackKey(); };
    // The other layouts compile in the background once the first scene has been made, so as not to hold it up.
    auto preload = std::make_shared<QMetaObject::Connection>();
    *preload = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &stage,
        [&stage, preload] {
            if (!stage.HasLayouts()) return;
            QObject::disconnect(*preload);
            stage.Preload();
        },
        Qt::QueuedConnection);
    window.Open();
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });

    const int status = QGuiApplication::exec();
    // Leaving is also a loss of focus, from which the offline reward counts.
    window.OnFocus(false);
    window.Shut();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = Options::Parse(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    // Without this Qt aborts with a hint to reinstall, which does not help.
    if (!HasDisplay()) {
        std::cerr << "Tireless needs a display: start it in a desktop session, or on a virtual screen such as "
                     "\"xvfb-run -a\" gives.\n";
        return 1;
    }

    int qtArguments = 1;
    QGuiApplication application(qtArguments, argv);
    QGuiApplication::setApplicationName("Tireless");
    try {
        return Play(std::get<Options>(parsed));
    } catch (const std::exception& failure) {
        std::cerr << "Tireless cannot start: " << failure.what() << '\n';
        return 1;
    }
}
