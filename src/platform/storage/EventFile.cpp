/*
 * Appends each event as one line of JSON, and moves the file aside to ".1" before a line that
 * would take it past MaxBytes. _bytes follows the size, so Record need not ask the disk.
 */
#include "platform/storage/EventFile.h"

#include <nlohmann/json.hpp>

EventFile::EventFile(std::filesystem::path path, const Clock& clock) : _path(std::move(path)), _clock(clock) {}

void EventFile::SetCollectionEnabled(bool enabled) {
    _collecting = enabled;
    // Switching off leaves the file open; Record just returns until collection is on again.
    if (!enabled || _file.is_open()) return;
    _file.open(_path, std::ios::app);
    std::error_code error;
    // Counts what earlier runs left, as the file is opened for appending.
    const uintmax_t size = std::filesystem::file_size(_path, error);
    _bytes = error ? 0 : size;
}

void EventFile::StartSession() { Record("session_start", {}); }

void EventFile::Record(std::string_view event, const Parameters& parameters) {
    if (!_collecting) return;
    const nlohmann::json record{{"time", _clock.UtcNow().ToString()}, {"event", event}, {"parameters", parameters}};
    // Invalid UTF-8 is replaced; by default dump would throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (_bytes + line.size() > MaxBytes) StartNewFile();
    _file << line << std::flush;
    _bytes += line.size();
}

void EventFile::StartNewFile() {
    _file.close();
    // When the old events cannot be kept they are dropped: the bound matters more.
    std::error_code ignored;
    std::filesystem::rename(_path, _path.string() + ".1", ignored);
    _file.open(_path, std::ios::trunc);
    _bytes = 0;
}
