/*
 * Turns an error into one log line: code and message first, then each detail's key with its texts
 * joined by commas.
 */
#include "backend/protocol/Error.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

std::string backend::Error::Report() const {
    std::string report = fmt::format("Backend error {}: {}", code, message);
    for (const auto& [key, texts] : details) report += fmt::format(" [{}: {}]", key, fmt::join(texts, ", "));
    return report;
}
