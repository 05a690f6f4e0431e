#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

class Preferences;

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    /// How far the device's time zone is ahead of UTC at that instant.
    virtual int UtcOffsetSeconds(DateTime instant) const = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// Uniform in [min, max); called only with min < max.
    virtual int NextInt(int min, int max) = 0;
    /// Uniform in [0, 1).
    virtual float NextFloat() = 0;
};

class SoundOutput {
public:
    enum class Channel { Music, Effects };

    virtual ~SoundOutput() = default;
    /// Loops the clip from its start.
    virtual void PlayMusic(std::string_view clip) = 0;
    /// Effects overlap.
    virtual void PlayEffect(std::string_view clip) = 0;
    /// 0 for an unknown clip.
    virtual float ClipSeconds(std::string_view clip) const = 0;
    virtual void SetVolume(Channel channel, float volume) = 0;
    virtual void SetMute(bool mute) = 0;
};

struct ScreenSize {
    int width = 0, height = 0;
    bool operator==(const ScreenSize&) const = default;
};

class Screen {
public:
    virtual ~Screen() = default;
    /// In pixels.
    virtual ScreenSize Size() const = 0;
    /// The size at which the full-screen 3D picture is drawn before it is stretched over the screen.
    virtual void SetResolution(ScreenSize size) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetRunInBackground(bool run) = 0;
    virtual void SetMultiTouch(bool enabled) = 0;
    virtual void SetNeverSleep(bool neverSleep) = 0;
};

enum class Platform { Desktop, Android, IOS };

class OperatingSystem {
public:
    virtual ~OperatingSystem() = default;
    virtual Platform GetPlatform() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string SystemText() const = 0;
    /// The folder of the player's own files.
    virtual std::filesystem::path DataFolder() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    /// Whether an application took the address.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;
    /// Ends the program once the current frame is over.
    virtual void Quit() = 0;
};

/// The device's usage-event service. It keeps nothing until its collection is switched on.
class AnalyticsSink {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsSink() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Marks the start of a run, after the texts and before the first scene.
    virtual void StartSession() = 0;
    virtual void Record(std::string_view event, const Parameters& parameters) = 0;
};

/// The last good copies of the preference store, which the device keeps as backup slots against a damaged file.
class StoreBackups {
public:
    /// A copy's keys and values.
    using Copy = std::map<std::string, std::string, std::less<>>;

    virtual ~StoreBackups() = default;
    /// Why the store was found damaged as it opened, and replaced by the newest good copy or an empty store; empty
    /// when it was sound.
    virtual const std::string& Damage() const = 0;
    /// The good copies, newest first.
    virtual std::vector<Copy> Copies() const = 0;
    /// The store as it now stands is sound: a copy of it is kept, unless one was kept a short while ago.
    virtual void Keep() = 0;
};

/// Everything the game asks of the device. Tests replace each part.
struct Device {
    Clock& clock;
    RandomSource& random;
    Preferences& preferences;
    SoundOutput& sound;
    Screen& screen;
    OperatingSystem& system;
    AnalyticsSink& analytics;
    StoreBackups& backups;

    /// The device of the running Engine.
    static const Device& Current();
};

inline DateTime UtcNow() { return Device::Current().clock.UtcNow(); }
