/*
 * Runs the random player's main loop and keeps what it learns. After each action Play checks the
 * log and the amounts, and at intervals whether the battle goes on and the save reloads. Look
 * surveys the screen and credits the last press with what it uncovered; Choose then draws a target
 * by weight and remembers the screen for the next Look.
 */
#include "drive/monkey/Monkey.h"

#include <fmt/ranges.h>

#include "drive/Driver.h"
#include "drive/TestWindow.h"
#include "drive/monkey/Watcher.h"
#include "engine/ShippedFiles.h"
#include "ui/base/UIStage.h"

namespace {

/// Indexed by Type_Stage.
constexpr std::array Modes{"Title",      "Normal",    "Grade", "Dungeon", "DragonNest",
                           "DarkArmory", "WorldBoss", "Event", "PvP"};

}  // namespace

Monkey::Monkey(Driver& driver, uint64_t seed, bool drawing)
    : _driver(driver), _random(seed), _drawing(drawing), _watcher(std::make_unique<Watcher>(true)) {}

// Defined here because the header only declares Watcher, and unique_ptr needs the whole type to
// delete it.
Monkey::~Monkey() = default;

void Monkey::Play(int actions) {
    constexpr int ActionsBetweenChecks = 400;
    for (int action = 1; action <= actions; ++action) {
        try {
            Act();
            CheckLog();
            CheckAmounts();
            // The longer checks also follow the last action: with 1000 actions they run after 400,
            // 800 and 1000.
            if (action % ActionsBetweenChecks != 0 && action != actions) continue;
            CheckBattleGoesOn();
            CheckSaveReloads();
            // The battle check plays on by itself and may have caused errors of its own.
            CheckLog();
        } catch (const std::exception& fault) {
            throw std::runtime_error(
                fmt::format("at action {}: {}\nthe last were:\n  {}", action, fault.what(), fmt::join(_trail, "\n  ")));
        }
    }
}

std::string Monkey::Report() const {
    std::set<std::string> missed(Modes.begin(), Modes.end());
    for (const auto& layout : std::filesystem::directory_iterator(ShippedFile("qml/assets"))) {
        if (const std::string name = layout.path().stem(); Survey::IsPlace(name)) missed.insert(name);
    }
    std::erase_if(missed, [this](const std::string& name) { return _reached.contains(name); });
    const auto pressed = std::ranges::count_if(_controls, [](const auto& entry) { return entry.second.presses > 0; });
    return fmt::format(
        "pressed {} of the {} controls it saw, and started the game again {} times\nreached: {}\nmissed: {}\n", pressed,
        _controls.size(), _launches, fmt::join(_reached, " "), fmt::join(missed, " "));
}

void Monkey::Note(std::string action) {
    constexpr size_t Remembered = 40;
    _trail.push_back(std::move(action));
    if (_trail.size() > Remembered) _trail.pop_front();
}

Survey Monkey::Look() {
    constexpr double Discount = 0.8;
    TestWindow::Get().Settle();
    Survey survey(TestWindow::Get().Stage());
    _reached.insert(survey.places.begin(), survey.places.end());
    _reached.insert(Modes.at(ToIndex(_watcher->mode)));
    // A press earns 0.8 of the best appeal among the controls that were not there before it.
    // Uncovering a never pressed control, of appeal 1, gives a promise of 0.8, and a control that
    // leads to that one can get 0.64. If nothing new appears, the promise falls to 0.
    if (_pressed) {
        double best = 0;
        for (const Survey::Target& target : survey.targets) {
            if (!_before.contains(target.identity)) best = std::max(best, Appeal(target.identity));
        }
        // Emptying _pressed makes sure that a press is credited once, by the first Look after it.
        _controls[*std::exchange(_pressed, {})].promise = Discount * best;
    }
    return survey;
}

double Monkey::Appeal(size_t identity) {
    const Control& control = _controls[identity];
    // After three presses a control still has 1/4, or its promise if that is higher. The lookup
    // also enters new controls in the map, which is how Report knows how many were seen.
    return std::max(1.0 / (1 + control.presses), control.promise);
}

// Needs at least one target. The answer refers into the survey, which must outlive it.
const Survey::Target& Monkey::Choose(const Survey& survey) {
    // Fifty cells of a grid do not deserve fifty times the presses of the button beside them.
    std::map<size_t, int> familySizes;
    for (const Survey::Target& target : survey.targets) ++familySizes[target.family];
    std::vector<double> sums;
    double sum = 0;
    _before.clear();
    for (const Survey::Target& target : survey.targets) {
        // Fifty fresh cells of one family weigh 1 / √50, about 0.14 each and 7 together. The
        // running sums rise steadily, as the binary search below requires.
        sums.push_back(sum += Appeal(target.identity) / std::sqrt(familySizes[target.family]));
        _before.insert(target.identity);
    }
    const Survey::Target& chosen =
        survey.targets[std::ranges::lower_bound(sums, _random.NextFloat() * sum) - sums.begin()];
    _pressed = chosen.identity;
    ++_controls[chosen.identity].presses;
    return chosen;
}

void Monkey::Relaunch() {
    Note("start again");
    ++_launches;
    // The old watcher goes before the launch and the new one comes after it, so that none spans
    // two games. What was learned about controls and places is kept.
    _watcher.reset();
    _driver.Launch();
    _watcher = std::make_unique<Watcher>(false);
}
