#pragma once

#include <optional>
#include <string_view>

#include "engine/Task.h"

/// The store's update service. It answers from the setting `store_update`, always on a later frame.
namespace StoreUpdate {

enum class Availability { UpdateNotAvailable, UpdateAvailable };

std::string_view Name(Availability availability);

/// None when the store could not be asked.
Task<std::optional<Availability>> GetUpdateInfo();
/// Hands the player over to the store's page of the game.
Task<> StartImmediateUpdate();

}  // namespace StoreUpdate
