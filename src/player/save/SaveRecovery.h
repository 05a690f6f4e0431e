#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A damaged local save: the device found its store damaged as it opened, or the save in the store cannot be read.
/// The newest good copy takes its place, and the player is told once a run which copy that was.
namespace SaveRecovery {

/// The save under the key in the newest of the device's backups where it can be read.
std::optional<std::string> FromBackups(std::string_view key);
/// The local save could not be read.
void NoteDamage();
/// Damage was found in this run, or the local save cannot be read, and the player has not been told.
bool Pending();
void Told();

}  // namespace SaveRecovery
