#pragma once

#include <functional>

#include "backend/protocol/Error.h"

/// The dialogs of the backend's errors.
namespace Dialogs {

inline constexpr char ErrorTitle[] = "Error";

/// Tells of a ban or another error. The button quits if the game cannot go on, and otherwise runs `closed`.
void BackendError(const backend::Error& error, std::function<void()> closed = {});

}  // namespace Dialogs
