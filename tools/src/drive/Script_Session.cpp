/*
 * Commands that prepare, start and time a run. Settings and language are only stored in the driver
 * and take effect at the next launch, while the clock commands act at once. MakeSave builds the
 * player for `battle` from a fixture and a list of changes, which are applied from left to right.
 */
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "fixtures/FixtureSave.h"
#include "frame/define/Enums.h"

namespace {

/// A fixture with changes: "Gold=5" sets an item's amount, "/key/0=3" a member of the save's JSON.
std::shared_ptr<Data_Save> MakeSave(const Script::Words& words) {
    const auto fixture = FindFixture(words.front());
    if (!fixture) throw std::runtime_error("there is no such fixture");
    auto save = FixtureSave(*fixture);
    for (const std::string& change : std::span(words).subspan(1)) {
        // Only the first "=" separates, so the value may contain more of them.
        const std::string name = change.substr(0, change.find('='));
        const std::string value = change.substr(change.find('=') + 1);
        if (!name.starts_with('/')) {
            save->Items.at(EnumValue("Type_Item", name)) = value;
            continue;
        }
        // The save is written out as it stands now, so earlier changes are kept when it is read
        // back below.
        auto json = nlohmann::json::parse(save->ToJson());
        auto& member = json.at(nlohmann::json::json_pointer(name));
        // The member keeps being a string if it was one: "=3" stores "3" there, and the number 3
        // elsewhere. In the second case the value must be valid JSON. A path that does not exist
        // throws above.
        member = member.is_string() ? nlohmann::json(value) : nlohmann::json::parse(value);
        save = Data_Save::FromJson(json.dump());
    }
    return save;
}

}  // namespace

void Script::AddSessionCommands() {
    // Added to the list and not removed by a launch, so it applies to later starts as well.
    Add("set NAME=VALUE  a setting for the next start",
        [this](const Words& words) { _driver.settings.push_back(words[0]); });
    Add("language ko|en  the language of the next start", [this](const Words& words) {
        _driver.language = words[0] == "en" ? TextManager::Language::EN : TextManager::Language::KO;
    });
    Add("launch  start the program, or start it again on the same device", [this](const Words&) { _driver.Launch(); });
    Add("battle [FIXTURE] [CHANGE...]  launch and go to the battle: new|mid|late|capped, Gold=5, /jsonKey/0=3",
        [this](const Words& words) { _driver.EnterBattle(words.empty() ? nullptr : MakeSave(words)); });
    Add("wait SECONDS [STEP]  let the game run", [this](const Words& words) {
        _driver.Advance(std::stod(words[0]), words.size() > 1 ? std::stof(words[1]) : Driver::Frame);
    });
    // A time that cannot be parsed makes value() throw, which fails the line.
    Add("time UTC  set the clocks of device and backend: \"2025/03/10 14:59:50\"; the zone is UTC+9",
        [this](const Words& words) { _driver.device.clock.Set(DateTime::TryParse(words[0]).value()); });
    Add("away SECONDS  leave the application for that long, and come back", [this](const Words& words) {
        _driver.SetFocus(false);
        // The clock jumps while no frame runs, unlike `wait`, which plays the time through.
        _driver.device.clock.elapsedSeconds += std::stod(words[0]);
        _driver.SetFocus(true);
        _driver.Advance(0.5);
    });
    // Applies from here on to every later line that this Script runs.
    Add("allow TEXT  logged errors that hold this text do not fail the script",
        [this](const Words& words) { _allowedErrors.push_back(words[0]); });
}
