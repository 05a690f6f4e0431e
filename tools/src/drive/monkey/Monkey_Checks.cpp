/*
 * Judges the game between the monkey's actions and throws std::runtime_error at the first thing
 * that is wrong, to which Play adds the last actions. The save is tested on a copy, so the running
 * game keeps its own. The battle check is different: it plays on with the monkey's own touches and
 * back key, and so changes the game and the trail.
 */
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/ItemPaths.h"
#include "drive/TestWindow.h"
#include "drive/monkey/Monkey.h"
#include "drive/monkey/Watcher.h"
#include "player/Data_User.h"
#include "ui/base/UIStage.h"

void Monkey::CheckLog() {
    const auto errors = _driver.TakeErrors();
    if (!errors.empty()) throw std::runtime_error(fmt::format("logged: {}", fmt::join(errors, "\nlogged: ")));
}

void Monkey::CheckAmounts() {
    if (_watcher->mode == Type_Stage::None) return;
    const Data_Save& save = *_driver.User().SaveData();
    const auto check = [](const char* list, const auto& entries, auto isNegative) {
        // Stops at the first negative entry and names it by its index in the list.
        const auto found = std::ranges::find_if(entries, isNegative);
        if (found == entries.end()) return;
        throw std::runtime_error(fmt::format("the amount of {}[{}] is negative", list, found - entries.begin()));
    };
    const auto lacksCopies = [](const auto& entry) { return entry.Amount < 0; };
    // Item amounts are kept as text, so the sign is read from the first character; the other lists
    // hold numbers.
    check("Items", save.Items, [](const std::string& amount) { return amount.starts_with('-'); });
    check("Equipments", save.Equipments, lacksCopies);
    check("Skills", save.Skills, lacksCopies);
    check("Pets", save.Pets, lacksCopies);
    check("Artifacts", save.Artifacts, lacksCopies);
}

// Loading pulls impossible values into range, so it must find nothing to do.
void Monkey::CheckSaveReloads() {
    const std::string played = _driver.User().SaveData()->ToJson();
    const auto loaded = Data_Save::FromJson(played);
    loaded->UpdateRange();
    // Both sides are parsed first, so that values are compared and not the way they are written.
    // The patch that comes out names the path of each changed value, which makes the message
    // useful.
    const auto changes = nlohmann::json::diff(nlohmann::json::parse(played), nlohmann::json::parse(loaded->ToJson()));
    if (!changes.empty()) throw std::runtime_error("loading would change the save: " + changes.dump());
}

// Each turn makes one choice from a fresh survey and then lets a second of game time pass, for at
// most 400 turns. The kills are counted from zero here, so earlier ones prove nothing. The order
// of the cases matters: windows and the chat are dealt with before the kills are considered.
void Monkey::CheckBattleGoesOn() {
    constexpr int PatienceSeconds = 400, Kills = 3;
    TestWindow& window = TestWindow::Get();
    Note("close what is open");
    _watcher->ordinaryKills = 0;
    for (int second = 0; second < PatienceSeconds; ++second) {
        if (_driver.device.system.quit) Relaunch();
        const Survey survey = Look();
        if (_driver.IsShown("SleepCover")) {
            _driver.Hold("SleepCover", 2);
        } else if (_watcher->mode == Type_Stage::None) {
            // Without a mode there is no battle to wait for, so several random touches look for
            // the way into one.
            for (int touch = 0; touch < 5; ++touch) Touch();
        } else if (survey.hasWindow) {
            // Some windows answer only to their buttons.
            second % 4 == 3 ? Touch() : Back();
        } else if (_driver.IsShown("UIChat_CloseButton") && !_driver.IsCovered("UIChat_CloseButton")) {
            // The chat lies over the tabs, and is no window that the back key closes.
            _driver.Tap("UIChat_CloseButton");
        } else if (_watcher->ordinaryKills >= Kills && _watcher->mode == Type_Stage::Normal) {
            // Enough kills alone do not end the check: the tab must also be open to a press, which
            // shows that nothing covers it. Until then random touches try to clear the screen.
            if (_driver.IsShown("CharacterTab") && survey.CanPress(_driver.Find("CharacterTab"))) return;
            Touch();
        }
        _driver.Advance(1, 0.1f);
    }
    throw std::runtime_error(fmt::format("the battle does not go on: {} kills, in mode {}, on this screen:\n{}",
                                         _watcher->ordinaryKills, ToIndex(_watcher->mode),
                                         DescribeTree(window.Stage())));
}
