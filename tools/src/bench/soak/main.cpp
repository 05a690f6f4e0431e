// Eight hours of the whole game on a stepped clock: mostly idle, with a round of all the screens every ten minutes.

#include "bench/Figure.h"
#include "bench/Memory.h"
#include "drive/Driver.h"
#include "drive/ItemPaths.h"
#include "drive/TestWindow.h"
#include "drive/monkey/Survey.h"
#include "fixtures/FixtureSave.h"
#include "frame/bus/MessageListener.h"
#include "ui/base/UIStage.h"

namespace {

constexpr int DefaultHours = 8, RoundsPerHour = 6;
constexpr float FrameSeconds = 1.0f / 30;

using Taps = std::vector<std::string>;

const Taps Windows{"MissionButton", "AttendanceButton", "PassButton", "BuffButton",  "InboxButton",
                   "NewsButton",    "SettingButton",    "RankButton", "StageButton", "UserInfoButton"};

/// One of them is played in each round.
const std::array<Taps, RoundsPerHour> Modes{{
    {"DungeonButton", "Gold/enter"},
    {"AdventureButton", "DragonNestTab", "UIModeEnterButton"},
    {"AdventureButton", "DarkArmoryTab", "UIModeEnterButton"},
    {"WorldBossButton", "UIModeEnterButton"},
    {"EventButton", "PlayTab", "UIPopup_EventH_EnterButton"},
    {"PvPButton", "UIpopupPvP_OtherSlot[0]", "UIPopupPvPReady_BattleButton"},
}};

class Soak {
public:
    Soak() {
        _driver.settings = {"event_end=2099/01/01 00:00:00", "event_shop_end=2099/01/01 00:00:00"};
        _driver.EnterBattle(FixtureSave(Fixture::LateGame));
        auto& watcher = _driver.Add<MessageListener>();
        watcher.AddListener<MessageID::Event_Battle_MonsterDead>([this] { ++kills; });
        Tap({"BossAutoButton"});
    }

    int kills = 0;

    void PlayHour() {
        for (const Taps& mode : Modes) {
            const double end = _driver.device.clock.elapsedSeconds + 3600.0 / RoundsPerHour;
            VisitScreens();
            Tap(mode);
            for (Run(ModeSeconds); _driver.device.clock.elapsedSeconds < end; Run(ModeSeconds)) CloseWindows();
        }
        for (const std::string& error : _driver.TakeErrors()) throw std::runtime_error(error);
    }

private:
    static constexpr int ModeSeconds = 100;

    /// Only a frame every few seconds is drawn, or this would take as long as the eight hours.
    void Run(int seconds) {
        constexpr int SecondsBetweenPictures = 10;
        for (; seconds > 0; seconds -= SecondsBetweenPictures) {
            _driver.Advance(std::min(seconds, SecondsBetweenPictures), FrameSeconds);
            TestWindow::Get().Draw();
        }
    }

    /// The battle goes on meanwhile, and may hide or cover what was to be tapped; the next round gets to it. Like a
    /// player, it waits for a stage to finish loading first.
    void Tap(const Taps& paths) {
        constexpr double LongestLoading = 30;
        for (const std::string& path : paths) {
            _driver.Until([this] { return !_driver.IsShown("InputLock"); }, LongestLoading, "the stage to load");
            if (!_driver.IsShown(path) || _driver.IsCovered(path)) return;
            _driver.Tap(path);
            Run(1);
        }
    }

    void CloseWindows() {
        _driver.Until(
            [this] {
                const Survey survey(TestWindow::Get().Stage());
                if (!survey.hasWindow) return true;
                // Results are put away with their own button rather than the back key.
                for (const std::string& place : survey.places) Tap({place + "/ok"});
                Tap({"UIPopupPvPResult_CloseButton"});
                if (Survey(TestWindow::Get().Stage()).hasWindow) _driver.Back();
                return false;
            },
            ModeSeconds, "the windows to close");
    }

    void VisitScreens() {
        const auto count = [](const char* path) { return FindItems(TestWindow::Get().Stage(), path).size(); };
        for (const std::string& button : Windows) {
            CloseWindows();
            Tap({button});
        }
        for (size_t tab = 0; tab < count("MainTab"); ++tab) {
            CloseWindows();
            Tap({fmt::format("MainTab[{}]", tab)});
            for (size_t page = 0; page < count("UITap_SubButton"); ++page) {
                Tap({fmt::format("UITap_SubButton[{}]", page)});
                for (const char* purchase : {"Attack", "SwordGacha/oneDraw"}) Tap({purchase});
                CloseWindows();
            }
        }
        if (!_driver.IsShown("StageButton")) Tap({"MainTab[-1]"});
    }

    Driver _driver;
};

void Measure(int hours) {
    Soak soak;
    soak.PlayHour();
    const double settled = ResidentMegabytes();
    double highest = settled;
    for (int hour = 1; hour < hours; ++hour) {
        const int killsBefore = soak.kills;
        soak.PlayHour();
        if (soak.kills == killsBefore) throw std::runtime_error("the battle has stopped");
        highest = std::max(highest, ResidentMegabytes());
        fmt::print(stderr, "hour {}: {:.1f} MB, {} kills\n", hour + 1, ResidentMegabytes(), soak.kills);
    }
    PrintFigure("rss_first_hour_mb", settled, "MB");
    PrintFigure("rss_growth_pct", 100 * (highest / settled - 1), "%");
}

}  // namespace

/// An hour count may be given to look into the growth sooner; the figure is for the default.
int main(int argc, char** argv) try {
    const int hours = argc > 1 ? std::stoi(argv[1]) : DefaultHours;
    if (hours < 2) throw std::invalid_argument("the soak needs at least two hours");
    Measure(hours);
    TestWindow::Shut();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
