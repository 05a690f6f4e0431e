// The whole game in a window of 540 x 960: drawn as fast as it will go, and in the game's own window at its own pace,
// in a crowd and idling on two screens (`--shipped` measures that alone).

#include <spawn.h>
#include <sys/wait.h>

#include <QGuiApplication>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>

#include "battle/BattleWorld.h"
#include "battle/monster/BattleMonster.h"
#include "battle/monster/BattleMonstersController.h"
#include "bench/Figure.h"
#include "bench/Memory.h"
#include "drive/Driver.h"
#include "drive/TestWindow.h"
#include "fixtures/FixtureSave.h"
#include "frame/bus/MessageManager.h"
#include "player/Data_User.h"
#include "rules/Data_Buff.h"
#include "rules/Data_Monster.h"
#include "rules/Data_Skill.h"
#include "tables/Monster.h"
#include "ui/base/UIStage.h"
#include "view/Lens.h"
#include "view/picture/Composer.h"

namespace {

constexpr int Runs = 3;
constexpr int MonsterCount = 30, PickUpCount = 2000;
constexpr int WarmUpSeconds = 2, MeasuredSeconds = 8, IdleSeconds = 4;
/// The shipped window's idle battle is measured on a phone's screen and on the benchmark's.
constexpr std::array<QSize, 2> IdleSizes{QSize(1080, 2400), QSize(540, 960)};
constexpr int PlayRate = 60, SleepRate = 30;

int CountVisuals(std::string_view prefix) {
    return static_cast<int>(std::ranges::count_if(
        Visual::AllEnabled(), [&](const Visual* visual) { return visual->Model.starts_with(prefix); }));
}

int CountPickUps() { return CountVisuals("Loot_Shadow"); }

/// What one frame of the battle asks of the rasteriser.
struct Load {
    double triangles = 0, groundTriangles = 0, calls = 0, parts = 0;
    /// Covered by blended quads, counted as often as they overlap.
    double blendedPixels = 0;
};

/// Of a quad on a picture of `pixels`, cut to its edges; `onScreen` quads are already where they are seen.
double PixelArea(const Lens& lens, const SpriteCorner* quad, Vec2 pixels, bool onScreen) {
    std::array<Vec2, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 p = quad[corner].position;
        if (onScreen) {
            corners[corner] = {p.x, p.y};
        } else {
            const std::optional<Vec2> seen = lens.Project(p);
            if (!seen) return 0;
            corners[corner] = *seen;
        }
        corners[corner] = {std::clamp(corners[corner].x, -1.f, 1.f) * pixels.x / 2,
                           std::clamp(corners[corner].y, -1.f, 1.f) * pixels.y / 2};
    }
    double twice = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 a = corners[corner], b = corners[(corner + 1) % 4];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

/// Composes the screen's cameras again, as the view has just drawn them.
Load Measure(Vec2 pixels) {
    Load load;
    for (const Camera* camera : Camera::AllEnabled()) {
        if (camera->Offscreen) continue;
        Picture picture = Compose(*camera, pixels.x / pixels.y);
        std::ranges::sort(picture.parts, {}, &PartDraw::order);
        const ModelBone* last = nullptr;
        for (const PartDraw& part : picture.parts) {
            const double triangles = static_cast<double>(part.bone->indices.size()) / 3;
            load.triangles += triangles;
            // The bones of a ground are named after their patch of it.
            if (part.bone->name.starts_with("(")) load.groundTriangles += triangles;
            if (std::exchange(last, part.bone) != part.bone) ++load.calls;
        }
        load.parts += static_cast<double>(picture.parts.size());
        for (const Quads* layer : {&picture.shadows, &picture.decals, &picture.sprites, &picture.text}) {
            if (!layer->empty()) ++load.calls;
            load.triangles += static_cast<double>(layer->size()) / 2;
            for (size_t quad = 0; quad + 3 < layer->size(); quad += 4)
                load.blendedPixels += PixelArea(picture.lens, &(*layer)[quad], pixels, layer == &picture.text);
        }
    }
    return load;
}

double MainThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// Runs this program again with `argument`, on the same output and in `environment`. A run that could not start,
/// failed or was killed is said on the error output, and answers false.
bool RunAgain(const char* argument, std::vector<std::string> environment) {
    // The running file itself, even when a build has replaced or removed it since this process began.
    std::string self = "/proc/self/exe";
    std::string word = argument;
    std::array<char*, 3> arguments{self.data(), word.data(), nullptr};
    std::vector<char*> variables;
    for (std::string& variable : environment) variables.push_back(variable.data());
    variables.push_back(nullptr);
    pid_t child = 0;
    if (const int error = posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments.data(), variables.data())) {
        fmt::print(stderr, "The run {} could not start: {}\n", word, std::strerror(error));
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno == EINTR) continue;
        fmt::print(stderr, "The run {} was lost: {}\n", word, std::strerror(errno));
        return false;
    }
    if (WIFSIGNALED(status)) {
        fmt::print(stderr, "The run {} was killed by signal {} ({})\n", word, WTERMSIG(status),
                   strsignal(WTERMSIG(status)));
        return false;
    }
    if (WEXITSTATUS(status) != 0) fmt::print(stderr, "The run {} failed with status {}\n", word, WEXITSTATUS(status));
    return WEXITSTATUS(status) == 0;
}

class Bench {
public:
    using Figures = std::map<std::pair<std::string, std::string>, std::vector<double>>;

    explicit Bench(Figures& figures) : _figures(figures) { _driver.EnterBattle(FixtureSave(Fixture::LateGame)); }

    void Crowd() {
        ShieldHero();
        Fight(WarmUpSeconds, PlayRate);
        const double start = ProcessorSeconds(), mainStart = MainThreadSeconds();
        const std::vector<double> frames = Fight(MeasuredSeconds, PlayRate);
        const double playing = ProcessorSeconds() - start, mainPlaying = MainThreadSeconds() - mainStart;
        Note("fps_mean", "fps",
             static_cast<double>(frames.size()) / std::accumulate(frames.begin(), frames.end(), 0.0));
        Note("fps_p99", "fps", 1 / Percentile(frames, 0.99));
        Note("frame_cpu_ms", "ms", playing * 1000 / static_cast<double>(frames.size()));
        Note("frame_main_thread_ms", "ms", mainPlaying * 1000 / static_cast<double>(frames.size()));
        Note("rss_mb", "MB", ResidentMegabytes());
        const Load load = Measure({540, 960});
        Note("frame_triangles", "count", load.triangles);
        Note("frame_ground_triangles", "count", load.groundTriangles);
        Note("frame_parts", "count", load.parts);
        Note("frame_draw_calls", "count", load.calls);
        Note("frame_blended_screens", "screens", load.blendedPixels / (540.0 * 960.0));

        MessageManager::SendMessage<MessageID::Call_SleepMode_On>();
        Fight(WarmUpSeconds, SleepRate);
        const double asleep = ProcessorSeconds();
        Fight(MeasuredSeconds, SleepRate);
        Note("sleep_cpu_ratio", "ratio", (ProcessorSeconds() - asleep) / playing);
        MessageManager::SendMessage<MessageID::Call_SleepMode_Off>();
    }

    /// The same crowd in the shipped window on its real clock: how often a picture reaches the display, and how much
    /// of the time the main thread is busy.
    void ShippedCrowd() {
        ShieldHero();
        FightInRealTime(WarmUpSeconds);
        std::mutex guard;
        std::vector<std::chrono::steady_clock::time_point> shown;
        QQuickWindow& window = TestWindow::Get().Window();
        const auto swaps = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&] {
                const std::scoped_lock lock(guard);
                shown.push_back(std::chrono::steady_clock::now());
            },
            Qt::DirectConnection);
        const double mainStart = MainThreadSeconds();
        const double seconds = SecondsOf([&] { FightInRealTime(MeasuredSeconds); });
        const double mainBusy = MainThreadSeconds() - mainStart;
        QObject::disconnect(swaps);

        const std::scoped_lock lock(guard);
        std::vector<double> frames;
        for (size_t frame = 1; frame < shown.size(); ++frame)
            frames.push_back(std::chrono::duration<double>(shown[frame] - shown[frame - 1]).count());
        if (frames.empty()) throw std::runtime_error("the window showed nothing");
        Note("shipped_fps_mean", "fps",
             static_cast<double>(frames.size()) / std::accumulate(frames.begin(), frames.end(), 0.0));
        Note("shipped_fps_p99", "fps", 1 / Percentile(frames, 0.99));
        Note("shipped_main_thread_share", "ratio", mainBusy / seconds);
    }

    /// What the shipped window costs the device while the battle goes on by itself, at the chosen quality and asleep:
    /// processor seconds, of all threads, a second, beside the frames a second that it shows for them.
    void ShippedIdle() {
        for (const QSize size : IdleSizes) {
            TestWindow::Get().Resize(size);
            const std::string name = fmt::format("{}x{}", size.width(), size.height());
            for (const char* state : {"idle", "sleep"}) {
                if (state == std::string_view("sleep")) MessageManager::SendMessage<MessageID::Call_SleepMode_On>();
                const Cost cost = IdleCost();
                Note(fmt::format("shipped_{}_cpu_{}", state, name), "s/s", cost.processor);
                Note(fmt::format("shipped_{}_fps_{}", state, name), "fps", cost.frames);
            }
            MessageManager::SendMessage<MessageID::Call_SleepMode_Off>();
        }
        TestWindow::Get().Resize({540, 960});
    }

    void Burst() {
        constexpr int LongestFight = 20 * PlayRate, Collection = 2 * PlayRate, DropsPerFrame = 8;
        MessageManager::SendMessage<MessageID::Call_Battle_EnterDragonNest>();
        _driver.Until([] { return CountVisuals("Monster_Dragon") > 0; }, 10, "the dragon");
        for (int frame = 0; CountPickUps() < PickUpCount; ++frame) {
            BattleMonster* dragon = Monsters().GetFirstMonster();
            if (!dragon || frame > LongestFight) throw std::runtime_error("the dragon drops too little");
            for (int drop = 0; drop < DropsPerFrame; ++drop)
                MessageManager::SendMessage<MessageID::Call_Battle_DropLoot>(Handle<BattleMonster>(dragon));
            _driver.Step();
        }
        // Long enough for the last of them to land.
        _driver.Advance(1.5);
        Frame(PlayRate);
        const double ending = SecondsOf([] { MessageManager::SendMessage<MessageID::Event_Battle_TimeOver>(); });
        double worst = ending + Frame(PlayRate);
        for (int frame = 0; frame < Collection; ++frame) worst = std::max(worst, Frame(PlayRate));
        if (CountPickUps() > 0) throw std::runtime_error("the pick-ups were not collected");
        Note("burst_worst_frame_ms", "ms", worst * 1000);
    }

private:
    static BattleMonstersController& Monsters() {
        return *BattleWorld::Current().hero->Parent()->GetComponentInChildren<BattleMonstersController>();
    }

    void Note(std::string figure, std::string unit, double value) {
        _figures[{std::move(figure), std::move(unit)}].push_back(value);
    }

    double Frame(int rate) {
        return SecondsOf([&] {
            _driver.Step(1.0f / static_cast<float>(rate));
            TestWindow::Get().Draw();
        });
    }

    /// Both a second.
    struct Cost {
        double processor = 0, frames = 0;
    };

    Cost IdleCost() {
        _driver.Advance(WarmUpSeconds);
        std::atomic<int> shown = 0;
        QQuickWindow& window = TestWindow::Get().Window();
        const auto swaps = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [&] { ++shown; }, Qt::DirectConnection);
        const double start = ProcessorSeconds();
        const double seconds = SecondsOf([&] { _driver.Advance(IdleSeconds); });
        const double processor = ProcessorSeconds() - start;
        QObject::disconnect(swaps);
        return {processor / seconds, shown / seconds};
    }

    /// Keeps the field full and casts a skill every second. Returns the seconds that each frame took.
    std::vector<double> Fight(int seconds, int rate) {
        std::vector<double> frames;
        for (int frame = 0; frame < seconds * rate; ++frame) {
            KeepFieldFull();
            if (frame % rate == 0) CastNextSkill();
            frames.push_back(Frame(rate));
        }
        return frames;
    }

    /// As Fight, a frame of the window's at a time.
    void FightInRealTime(int seconds) {
        const auto start = std::chrono::steady_clock::now();
        for (int cast = 0;;) {
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (elapsed >= seconds) return;
            KeepFieldFull();
            if (elapsed >= cast) {
                CastNextSkill();
                ++cast;
            }
            _driver.Step();
        }
    }

    void KeepFieldFull() {
        constexpr int OrdinaryMonsters = 21;
        for (int missing = MonsterCount - CountVisuals("Monster_"); missing > 0; --missing)
            Monsters().Run(
                Monsters().CreateMonster(Table::Monster::GetEntity(_spawned++ % OrdinaryMonsters), false, false));
        Outlast();
    }

    static void ShieldHero() {
        constexpr float WholeRun = 1000;
        MessageManager::SendMessage<MessageID::Call_Battle_AddHeroBuff>(
            Msg_Buff{MessageManager::Ask<MessageID::Get_Battle_Hero>().value(),
                     std::make_shared<Data_Buff>(Type_Stat::Unbeatable, 1, WholeRun)});
    }

    /// Keeps all but the newest few monsters alive, so that the crowd is on the screen and loot still drops.
    static void Outlast() {
        constexpr size_t Mortal = 4;
        const auto monsters = MessageManager::Ask<MessageID::Get_Battle_Monsters>().value();
        const BigInt lasting = BigInt::Parse("1" + std::string(60, '0'));
        for (size_t index = 0; index + Mortal < monsters.size(); ++index)
            monsters[index]->MonsterData()->CurrentHP = lasting;
    }

    void CastNextSkill() {
        const auto& skills = _driver.User().Skills();
        const auto* skill = &skills[_cast++ % skills.size()];
        while ((*skill)->SkillPrefabName().empty()) skill = &skills[_cast++ % skills.size()];
        MessageManager::SendMessage<MessageID::Call_BattleSkill_Action>(*skill);
    }

    Figures& _figures;
    Driver _driver;
    int _spawned = 0;
    size_t _cast = 0;
};

}  // namespace

int main(int argc, char** argv) try {
    // The game's own window is the only one of its process, which starts as this one did, before Qt was set up for
    // the test window.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    const bool shipped = argc > 1 && argv[1] == std::string_view("--shipped");
    // Both are drawn on a render thread, as the game is.
    shipped ? TestWindow::UseShippedWindow() : TestWindow::UseRenderThread();
    TestWindow::Get().Resize({540, 960});
    Bench::Figures figures;
    for (int run = 0; run < Runs; ++run) {
        Bench bench(figures);
        if (shipped) {
            bench.ShippedIdle();
            bench.ShippedCrowd();
            continue;
        }
        bench.Crowd();
        bench.Burst();
    }
    for (const auto& [figure, values] : figures) PrintFigure(figure.first, Percentile(values, 0.5), figure.second);
    // Out before Qt is taken down, so that a fault there loses no figure.
    std::fflush(stdout);
    TestWindow::Shut();
    if (shipped) return 0;
    return RunAgain("--shipped", std::move(environment)) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
