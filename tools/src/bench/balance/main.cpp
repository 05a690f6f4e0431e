// How fast a new player gets on: a simple bot plays the real game from a new account, an hour a day with the offline
// reward between, spending through the same requests as the screens and buying nothing for cash, until it has cleared
// the last stage. With no seed it plays three at once and prints the worst of each figure. Also whether a hero with
// everything at its cap clears the last stage.
//
// Usage: bench_balance [--seed N] [--days N] [--csv FILE] [--plot FILE.png] [--trace 1]

#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench/Figure.h"
#include "bench/Goals.h"
#include "bench/balance/Bot.h"
#include "drive/TestWindow.h"
#include "tables/Stage.h"

namespace {

constexpr int DefaultDays = 150;

struct Options {
    // Used when no seed is given. More than one seed makes PlayAll start separate processes.
    std::vector<uint64_t> seeds{1, 2, 3};
    int days = DefaultDays;
    std::string csv, plot;
    bool trace = false;
};

// Takes the arguments in pairs of name and value, which is why even the switch `--trace` is given
// a value.
Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--seed") {
            // Replaces the default list instead of adding to it, so a given seed is played alone.
            // Text that is not a number makes the conversion throw, which main reports.
            options.seeds = {std::stoull(value)};
        } else if (name == "--days") {
            options.days = std::stoi(value);
        } else if (name == "--csv") {
            options.csv = value;
        } else if (name == "--trace") {
            // Any value other than exactly "0" turns tracing on.
            options.trace = value != "0";
        } else if (name == "--plot") {
            options.plot = value;
        } else {
            throw std::runtime_error(fmt::format("unknown option {}", name));
        }
    }
    return options;
}

/// The worse of two values of a figure that should be small; a milestone never reached is the worst.
double Worse(double a, double b) { return a < 0 || b < 0 ? -1 : std::max(a, b); }

// Pairs seeds and paces by index, so both must be in the same order.
void WriteCsv(const std::string& file, const std::vector<uint64_t>& seeds, const std::vector<Pace>& paces) {
    std::ofstream out(file);
    out << "seed,day,stages\n";
    for (size_t run = 0; run < paces.size(); ++run) {
        for (size_t day = 0; day < paces[run].stagesByDay.size(); ++day) {
            out << seeds[run] << ',' << day + 1 << ',' << paces[run].stagesByDay[day] << '\n';
        }
    }
    // A stream that failed to open stays failed and ignores what is sent to it, so the failure
    // still shows here.
    if (!out) throw std::runtime_error("cannot write " + file);
}

/// Where a milestone should fall: the stage, and the first and last day of its band.
struct Band {
    int stages, from, to;
    QColor colour;
};

/// Stages cleared by day, a line for each seed, with the goal bands for stage 300 and the last stage shaded.
void WritePlot(const std::string& file, const std::vector<uint64_t>& seeds, const std::vector<Pace>& paces) {
    constexpr int Width = 900, Height = 540, Margin = 60;
    constexpr int DayStep = 10;
    // The number of stages in the table sets the top of the vertical scale as well as the height
    // of the second band.
    const int Stages = static_cast<int>(Table::Stage::Entities().size());
    const Goal early = GoalOf("stage_300_day"), last = GoalOf("stage_600_day");
    const std::array bands{Band{300, early.least, early.most, QColor(40, 60, 50)},
                           Band{Stages, last.least, last.most, QColor(60, 50, 70)}};
    size_t played = 0;
    for (const Pace& pace : paces) played = std::max(played, pace.stagesByDay.size());
    // Adding 9 before the division rounds the longest run up to a whole grid step: 143 days give
    // 152 and then 150, while 150 give 159 and stay at 150.
    const int Days = std::max(bands.back().to, static_cast<int>(played) + DayStep - 1) / DayStep * DayStep;
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(24, 28, 36));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Turns a day and a stage count into pixels inside the margins. Image rows grow downwards, so
    // stages are subtracted from the bottom: the origin falls at (60, 480), the last day with all
    // stages at (840, 60).
    const auto at = [Days, Stages](double day, double stages) {
        return QPointF(Margin + (Width - 2 * Margin) * day / Days,
                       Height - Margin - (Height - 2 * Margin) * stages / Stages);
    };
    // Bands are painted first, so that the grid and the runs' lines stay visible on top. Each
    // reaches from its stage count down to zero.
    for (const Band& band : bands) painter.fillRect(QRectF(at(band.from, band.stages), at(band.to, 0)), band.colour);
    painter.setPen(QColor(90, 96, 110));
    for (int day = 0; day <= Days; day += DayStep) {
        painter.drawLine(at(day, 0), at(day, Stages));
        painter.drawText(at(day, 0) + QPointF(-6, 20), QString::number(day));
    }
    for (int stages = 0; stages <= Stages; stages += 100) {
        painter.drawLine(at(0, stages), at(Days, stages));
        painter.drawText(at(0, stages) + QPointF(-40, 5), QString::number(stages));
    }
    painter.setPen(QPen(QColor(200, 200, 120), 1, Qt::DashLine));
    for (const Band& band : bands) painter.drawLine(at(0, band.stages), at(Days, band.stages));
    const std::array colours{QColor(255, 196, 64), QColor(96, 200, 255), QColor(255, 110, 140), QColor(150, 255, 150)};
    for (size_t run = 0; run < paces.size(); ++run) {
        // Colours repeat after the fourth run.
        const QColor colour = colours[run % colours.size()];
        painter.setPen(QPen(colour, 2.5));
        // Each line starts from no stages at day 0, and the first entry of stagesByDay is then
        // drawn at day 1.
        QPointF previous = at(0, 0);
        for (size_t day = 0; day < paces[run].stagesByDay.size(); ++day) {
            const QPointF point = at(static_cast<double>(day + 1), paces[run].stagesByDay[day]);
            painter.drawLine(previous, point);
            previous = point;
        }
        // In the lower right, which the lines reach last.
        painter.drawText(QPointF(Width - Margin - 70, Height - Margin - 20 * static_cast<double>(paces.size() - run)),
                         QString("seed %1").arg(seeds[run]));
    }
    painter.setPen(QColor(230, 230, 230));
    painter.drawText(QPointF(Width / 2.0 - 60, Height - 15), "day of play");
    painter.drawText(QPointF(10, 30), "stages cleared");
    // Finishes the painting before the image is saved, since the painter would otherwise stay
    // active on it until the function returns.
    painter.end();
    if (!image.save(QString::fromStdString(file))) throw std::runtime_error("cannot write " + file);
}

// Flattens a run into numbers separated by spaces, so that a child process can pass it through a
// pipe. Read takes them in the same order, so a field added here must be added there too.
// Fractions carry the stream's default six significant digits: 1234.567 arrives as 1234.57.
std::string Write(const Pace& pace) {
    std::ostringstream out;
    out << pace.firstBossSeconds << ' ' << pace.stage10Minutes << ' ' << pace.firstDrawMinutes << ' '
        << pace.firstSkillMinutes << ' ' << pace.dragonNestDay << ' ' << pace.petsDay << ' ' << pace.pvpDay << ' '
        << pace.stage300Day << ' ' << pace.stage450Day << ' ' << pace.stage600Day << ' ' << pace.longestStallDays << ' '
        << pace.lockedGuideQuests << ' ' << pace.stagesByDay.size();
    for (const int stages : pace.stagesByDay) out << ' ' << stages;
    return out.str();
}

Pace Read(const std::string& text) {
    std::istringstream in(text);
    Pace pace;
    // Stays 0 if the text breaks off before the count, so no days are allocated before the check
    // below throws.
    size_t days = 0;
    in >> pace.firstBossSeconds >> pace.stage10Minutes >> pace.firstDrawMinutes >> pace.firstSkillMinutes >>
        pace.dragonNestDay >> pace.petsDay >> pace.pvpDay >> pace.stage300Day >> pace.stage450Day >> pace.stage600Day >>
        pace.longestStallDays >> pace.lockedGuideQuests >> days;
    pace.stagesByDay.resize(days);
    for (int& stages : pace.stagesByDay) in >> stages;
    // A failed extraction makes the later ones fail as well, so one check at the end covers every
    // figure.
    if (!in) throw std::runtime_error("a seed's run ended without its figures");
    return pace;
}

/// Each seed plays in a process of its own, all at once: the game keeps one player a process.
std::vector<Pace> PlayAll(const Options& options) {
    // A single seed needs no child process, and its figures are returned directly without passing
    // through text.
    if (options.seeds.size() == 1) return {Bot(options.seeds.front(), options.trace).Play(options.days)};
    struct Run {
        pid_t process;
        int pipe;
    };
    std::vector<Run> runs;
    for (const uint64_t seed : options.seeds) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("cannot open a pipe");
        const pid_t process = fork();
        if (process < 0) throw std::runtime_error("cannot start a run");
        // The child plays its seed, sends its figures and leaves through _exit; it must not return
        // into this loop, where it would start runs of its own.
        if (process == 0) {
            close(ends[0]);
            int code = 0;
            try {
                const std::string figures = Write(Bot(seed, options.trace).Play(options.days));
                // Success is reported only if the whole text was written; the parent discards the
                // run otherwise.
                code = write(ends[1], figures.data(), figures.size()) == static_cast<ssize_t>(figures.size()) ? 0 : 1;
                TestWindow::Shut();
            } catch (const std::exception& error) {
                fmt::print(stderr, "seed {}: {}\n", seed, error.what());
                code = 1;
            }
            // Skips the exit handlers and buffered output that the child inherited from the
            // parent, which the parent will deal with itself.
            _exit(code);
        }
        // The parent must give up its write end, or the read loop below would never see the end of
        // the data. Doing it before the next fork also keeps later children from inheriting it.
        close(ends[1]);
        runs.push_back({process, ends[0]});
    }
    std::vector<Pace> paces;
    bool failed = false;
    // Results are gathered in seed order, whichever run finishes first.
    for (const Run& run : runs) {
        std::string text;
        std::array<char, 4096> buffer{};
        // Reads until the child has closed its end, and only then waits for it. The other way
        // round, a child whose text overfills the pipe would block in its write while the parent
        // waited for its exit.
        for (ssize_t read = 0; (read = ::read(run.pipe, buffer.data(), buffer.size())) > 0;) {
            text.append(buffer.data(), static_cast<size_t>(read));
        }
        close(run.pipe);
        int status = 0;
        waitpid(run.process, &status, 0);
        // A child ended by a signal has no exit code, so that case is tested first.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // Carries on with the other runs, so that they are read and waited for before the
            // error is thrown.
            failed = true;
            continue;
        }
        paces.push_back(Read(text));
    }
    // Throwing here means that a returned list holds one pace per seed, in the order of the seeds,
    // which the CSV and the plot rely on.
    if (failed) throw std::runtime_error("a seed's run failed");
    return paces;
}

void Measure(const Options& options) {
    const std::vector<Pace> paces = PlayAll(options);
    // The list is not empty, because the options hold at least one seed. The worst is taken figure
    // by figure, so the result can mix several runs.
    Pace worst = paces.front();
    for (const Pace& pace : paces) {
        // One miss decides the figure: days of 40, 44 and 42 give 44, but 40, -1 and 42 give -1.
        worst.firstBossSeconds = Worse(worst.firstBossSeconds, pace.firstBossSeconds);
        worst.stage10Minutes = Worse(worst.stage10Minutes, pace.stage10Minutes);
        worst.firstDrawMinutes = Worse(worst.firstDrawMinutes, pace.firstDrawMinutes);
        worst.firstSkillMinutes = Worse(worst.firstSkillMinutes, pace.firstSkillMinutes);
        worst.dragonNestDay = static_cast<int>(Worse(worst.dragonNestDay, pace.dragonNestDay));
        worst.petsDay = static_cast<int>(Worse(worst.petsDay, pace.petsDay));
        worst.pvpDay = static_cast<int>(Worse(worst.pvpDay, pace.pvpDay));
        worst.stage300Day = static_cast<int>(Worse(worst.stage300Day, pace.stage300Day));
        worst.stage450Day = static_cast<int>(Worse(worst.stage450Day, pace.stage450Day));
        worst.stage600Day = static_cast<int>(Worse(worst.stage600Day, pace.stage600Day));
        // The two counts start at 0 and have no value for "not reached", so a plain maximum is
        // enough.
        worst.longestStallDays = std::max(worst.longestStallDays, pace.longestStallDays);
        worst.lockedGuideQuests = std::max(worst.lockedGuideQuests, pace.lockedGuideQuests);
    }
    // A milestone that was not reached prints as -1.
    PrintFigure("first_boss_s", worst.firstBossSeconds, "s");
    PrintFigure("stage_10_min", worst.stage10Minutes, "min");
    PrintFigure("first_draw_min", worst.firstDrawMinutes, "min");
    PrintFigure("first_skill_min", worst.firstSkillMinutes, "min");
    PrintFigure("dragon_nest_day", worst.dragonNestDay, "day");
    PrintFigure("pets_day", worst.petsDay, "day");
    PrintFigure("pvp_day", worst.pvpDay, "day");
    PrintFigure("stage_300_day", worst.stage300Day, "day");
    PrintFigure("stage_450_day", worst.stage450Day, "day");
    PrintFigure("stage_600_day", worst.stage600Day, "day");
    PrintFigure("longest_stall_days", worst.longestStallDays, "days");
    PrintFigure("guide_quest_locked_count", worst.lockedGuideQuests, "quests");
    PrintFigure("last_stage_cleared", CappedHeroClearsLastStage() ? 1 : 0, "");
    // The files hold each seed's own days, not the worst figures. They come after the printing, so
    // a file that can't be written doesn't cost the figures.
    if (!options.csv.empty()) WriteCsv(options.csv, options.seeds, paces);
    if (!options.plot.empty()) WritePlot(options.plot, options.seeds, paces);
}

}  // namespace

// The try block spans the whole body, so a bad option, a failed run and an unwritable file alike
// end in a message on stderr and exit code 1.
int main(int argc, char** argv) try {
    Measure(Parse(argc, argv));
    TestWindow::Shut();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
