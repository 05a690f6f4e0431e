#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/Device.h"

/// Analytics as one JSON line an event. A full file becomes "<name>.1" and replaces the one before it. Until
/// collection is switched on, events are dropped and the file is left alone.
class EventFile : public AnalyticsSink {
public:
    static constexpr uintmax_t MaxBytes = 512 * 1024;

    EventFile(std::filesystem::path path, const Clock& clock);
    void SetCollectionEnabled(bool enabled) override;
    /// A "session_start" line.
    void StartSession() override;
    void Record(std::string_view event, const Parameters& parameters) override;

private:
    void StartNewFile();

    std::filesystem::path _path;
    const Clock& _clock;
    std::ofstream _file;
    uintmax_t _bytes = 0;
    bool _collecting = false;
};
