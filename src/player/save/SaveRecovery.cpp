/*
 * Finds a readable save among the device's backups and tracks whether the player still has to be
 * told about damage. NoteDamage, Pending and Told share the flags of one Recovery service.
 */
#include "player/save/SaveRecovery.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "frame/define/GameDefine.h"
#include "player/Data_Save.h"

namespace {

struct Recovery {
    bool damaged = false;
    bool told = false;
};

bool Unreadable(const std::string& text) { return !text.empty() && !Data_Save::FromJson(text); }

}  // namespace

namespace SaveRecovery {

std::optional<std::string> FromBackups(std::string_view key) {
    // The first copy that parses wins, so getting the newest one rests on the order of Copies().
    for (const StoreBackups::Copy& copy : Device::Current().backups.Copies()) {
        const auto found = copy.find(key);
        if (found != copy.end() && Data_Save::FromJson(found->second)) return found->second;
    }
    return std::nullopt;
}

void NoteDamage() { Engine::Service<Recovery>().damaged = true; }

bool Pending() {
    const Recovery& recovery = Engine::Service<Recovery>();
    // Once told, later damage in the same run stays silent, and the stored save need not be parsed
    // again.
    if (recovery.told) return false;
    return recovery.damaged || !Device::Current().backups.Damage().empty() ||
           Unreadable(Prefs().GetString(GameDefine::SaveKey_Save()));
}

void Told() { Engine::Service<Recovery>().told = true; }

}  // namespace SaveRecovery
