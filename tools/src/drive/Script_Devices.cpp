/*
 * Commands for scripts that involve more than one device, player or script process. They change
 * the driver's device or its way of connecting, mostly for the next start to pick up. `meet` lets
 * two scripts wait for each other through folders on disk.
 */
#include <fstream>

#include "backend/service/Settings.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/SteppedConnection.h"
#include "drive/TestWindow.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

// Several devices, and several players.
void Script::AddDeviceCommands() {
    Add("nickname NAME  what `battle` calls a new player", [this](const Words& words) { _driver.nickname = words[0]; });
    Add("otherdevice  end the run and pick up the other of the player's two devices",
        [this, other = std::make_shared<Preferences>()](const Words&) {
            _driver.Restart();
            // The device put aside waits in `other`, so a second call brings back the first one.
            // Its preferences are empty at the first swap.
            std::swap(_driver.device.preferences, *other);
        });
    Add("account SECRET  give the device this account: 64 hexadecimal digits", [this](const Words& words) {
        std::ofstream(_driver.device.system.DataFolder() / "account.secret") << words[0];
    });
    Add("server URL  the next start uses this server, and the real date", [this](const Words& words) {
        _driver.device.clock.Set(backend::SystemTime());
        // The address is copied, because the words are gone when Launch calls this.
        _driver.connect = [url = words[0]] { return ConnectStepped(url); };
    });
    Add("meet FOLDER  stand still until a second script has come to its `meet` of the same count",
        [meetings = std::make_shared<int>()](const Words& words) {
            const fs::path first = fs::path(words[0]) / std::to_string(++*meetings);
            const fs::path second = first / "second";
            // Only one script can create the folder; the other gets false and creates "second",
            // for which both wait. The given folder itself must exist, as create_directory makes
            // no parents.
            if (!fs::create_directory(first)) fs::create_directory(second);
            while (!fs::exists(second)) TestWindow::Get().Idle();
        });
    Add("ended  the game must have asked to quit", [this](const Words&) {
        if (!_driver.device.system.quit) throw std::runtime_error("it is still running");
    });
}
