#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

// Any thread may log.
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Sends the lines to `sink` in place of the console; an empty sink restores the console. Returns the previous one.
Sink Redirect(Sink sink);

}  // namespace Log
