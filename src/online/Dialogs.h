#pragma once

#include <functional>
#include <string>

#include "backend/protocol/Error.h"

/// The toasts and dialogs of the online services.
namespace Dialogs {

inline constexpr char ErrorTitle[] = "Error";

void Toast(int textID);
void Notice(int textID);
/// The back key is ignored, and the button quits the application.
void Fatal(std::string title, std::string content);
/// Tells of a ban or another error. The button quits if the game cannot go on, and otherwise runs `closed`.
void BackendError(const backend::Error& error, std::function<void()> closed = {});

}  // namespace Dialogs
