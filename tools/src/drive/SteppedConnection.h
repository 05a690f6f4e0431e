#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "backend/protocol/Connection.h"

/// A real server for a game on a stepped clock. The frame waits for the answers to its calls, so a busy machine does
/// not use up a script's patience; and every frame takes some real time, so the game stays within the server's limits.
/// None keeps the game's own deadline of a call.
std::unique_ptr<backend::Connection> ConnectStepped(const std::string& url,
                                                    std::optional<std::chrono::milliseconds> callDeadline = {});
