// The shipped program, watched from outside: from its start until the black X screen shows a picture.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <csignal>
#include <thread>

#include "backend/support/Process.h"
#include "bench/Figure.h"
#include "support/FakeDevice.h"

namespace {

using namespace std::chrono_literals;

constexpr int Runs = 5;

/// The game's window is in the corner or in the middle, and covers this spot either way.
bool ScreenIsBlack() {
    constexpr QPoint Spot(600, 900);
    const QPixmap pixel = QGuiApplication::primaryScreen()->grabWindow(0, Spot.x(), Spot.y(), 1, 1);
    return pixel.toImage().pixelColor(0, 0) == Qt::black;
}

double MillisecondsToFirstFrame(const std::filesystem::path& folder) {
    // Compiled layouts and shaders are cached there, so an empty folder is a first start in every way.
    qputenv("XDG_CACHE_HOME", (folder / "cache").c_str());
    const std::string program = QCoreApplication::applicationDirPath().toStdString() + "/tireless";
    WaitUntil(ScreenIsBlack, "an empty screen");

    std::optional<Process> game;
    const double seconds = SecondsOf([&] {
        game.emplace(std::vector<std::string>{program, "--data-dir", folder / "data"}, folder / "log");
        while (ScreenIsBlack() && game->IsRunning()) std::this_thread::sleep_for(2ms);
    });
    // Long enough to reach the title and fill the caches.
    std::this_thread::sleep_for(4s);
    if (!game->IsRunning() || game->Stop(SIGTERM) != 0) throw std::runtime_error("the game failed:\n" + game->Output());
    return seconds * 1000;
}

}  // namespace

int main(int argc, char** argv) try {
    QGuiApplication application(argc, argv);
    std::vector<double> first, later;
    for (int run = 0; run < Runs; ++run) {
        const TemporaryFolder folder;
        first.push_back(MillisecondsToFirstFrame(folder.Path()));
        later.push_back(MillisecondsToFirstFrame(folder.Path()));
    }
    PrintFigure("first_frame_ms", Percentile(first, 0.5), "ms");
    PrintFigure("first_frame_again_ms", Percentile(later, 0.5), "ms");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
