/*
 * Passes each line to the redirected sink or, without one, to a stderr logger made on first use.
 * The mutex is held while the sink runs and is not recursive, so a sink must not log.
 */
#include "engine/Log.h"

#include <mutex>
#include <utility>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace {

std::mutex mutex;
Log::Sink redirected;

void Write(Log::Level level, spdlog::level::level_enum consoleLevel, std::string_view text) {
    const std::lock_guard lock(mutex);
    if (redirected) return redirected(level, text);
    static const auto console = spdlog::stderr_color_mt("tireless");
    console->log(consoleLevel, spdlog::string_view_t(text.data(), text.size()));
}

}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, spdlog::level::info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, spdlog::level::warn, text); }
void Log::Error(std::string_view text) { Write(Level::Error, spdlog::level::err, text); }

Log::Sink Log::Redirect(Sink sink) {
    // Waits for a line being written, so the previous sink is no longer in use on return.
    const std::lock_guard lock(mutex);
    return std::exchange(redirected, std::move(sink));
}
