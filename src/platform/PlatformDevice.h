#pragma once

#include <filesystem>
#include <memory>

#include "engine/Device.h"

/// The real device. Make it after the Qt application, and let it outlive the Engine.
class PlatformDevice {
public:
    /// Throws std::runtime_error, with a message fit for the player, when the folder is unwritable or in use.
    PlatformDevice(const std::filesystem::path& dataFolder, Screen& screen);
    /// Flushes.
    ~PlatformDevice();

    /// Where the platform keeps this user's application data.
    static std::filesystem::path DefaultDataFolder();

    Device Interfaces();
    /// Call between frames: what the frame wrote to the preferences reaches the disk within a second.
    void AfterFrame();
    /// Call between frames, on focus loss and before quitting: returns once the preferences are on the disk.
    void Flush();

private:
    struct Members;
    std::unique_ptr<Members> _members;
};
