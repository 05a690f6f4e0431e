#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/Random.h"

/// A folder of its own under the system's temporary folder, removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct FakeClock : Clock {
    DateTime start = DateTime::FromCalendar({2025, 3, 10, 3, 0, 0});
    /// Kept apart from `start`, which holds only whole milliseconds.
    double elapsedSeconds = 0;
    int utcOffsetSeconds = 9 * 3600;

    void Set(DateTime now) {
        start = now;
        elapsedSeconds = 0;
    }
    DateTime UtcNow() const override { return start.AddSeconds(elapsedSeconds); }
    int UtcOffsetSeconds(DateTime) const override { return utcOffsetSeconds; }
};

/// Answers the queued values first, then seeded ones.
struct FakeRandom : RandomSource {
    std::deque<int> ints;
    std::deque<float> floats;
    SeededRandom seeded{1};
    int draws = 0;

    int NextInt(int min, int max) override;
    float NextFloat() override;
};

struct FakeSound : SoundOutput {
    std::vector<std::string> music;
    /// The latest few hundred.
    std::vector<std::string> effects;
    float clipSeconds = 0.5f;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool mute = false;

    void PlayMusic(std::string_view clip) override { music.emplace_back(clip); }
    void PlayEffect(std::string_view clip) override;
    float ClipSeconds(std::string_view clip) const override { return clip.starts_with("SFX_") ? clipSeconds : 0; }
    void SetVolume(Channel channel, float volume) override {
        (channel == Channel::Music ? musicVolume : effectsVolume) = volume;
    }
    void SetMute(bool value) override { mute = value; }
};

struct FakeScreen : Screen {
    ScreenSize size{1080, 1920};
    ScreenSize resolution;
    int frameRate = 0;
    bool runInBackground = true;
    bool multiTouch = true;
    bool neverSleep = false;

    ScreenSize Size() const override { return size; }
    void SetResolution(ScreenSize value) override { resolution = value; }
    void SetTargetFrameRate(int value) override { frameRate = value; }
    void SetRunInBackground(bool value) override { runInBackground = value; }
    void SetMultiTouch(bool value) override { multiTouch = value; }
    void SetNeverSleep(bool value) override { neverSleep = value; }
};

struct FakeSystem : OperatingSystem {
    Platform platform = Platform::Android;
    TemporaryFolder folder;
    bool reachable = true;
    std::vector<std::string> openedUrls;
    /// Whether an application takes the addresses given to OpenUrl.
    bool opensUrls = true;
    std::string clipboard;
    bool quit = false;

    Platform GetPlatform() const override { return platform; }
    std::string DeviceModel() const override { return "Test phone"; }
    std::string SystemText() const override { return "Test system 1"; }
    std::filesystem::path DataFolder() const override { return folder.Path(); }
    bool IsNetworkReachable() const override { return reachable; }
    bool OpenUrl(std::string_view url) override {
        openedUrls.emplace_back(url);
        return opensUrls;
    }
    void CopyToClipboard(std::string_view text) override { clipboard = text; }
    void Quit() override { quit = true; }
};

/// Keeps every event, also while collection is off, so that tests need not switch it on.
struct FakeAnalytics : AnalyticsSink {
    /// The latest few hundred.
    std::vector<std::pair<std::string, Parameters>> events;
    bool collecting = false;
    int sessions = 0;

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void StartSession() override { ++sessions; }
    void Record(std::string_view event, const Parameters& parameters) override;
};

/// Keeps no copies of its own: a test puts them there.
struct FakeBackups : StoreBackups {
    std::string damage;
    std::vector<Copy> copies;

    const std::string& Damage() const override { return damage; }
    std::vector<Copy> Copies() const override { return copies; }
    void Keep() override {}
};

/// A whole device in memory. It outlives the engines that run on it, as a phone outlives a run of the game.
struct FakeDevice {
    FakeClock clock;
    FakeRandom random;
    Preferences preferences;
    FakeSound sound;
    FakeScreen screen;
    FakeSystem system;
    FakeAnalytics analytics;
    FakeBackups fakeBackups;
    /// The store and its copies, which a test may point at a real store on the disk.
    Preferences* store = &preferences;
    StoreBackups* backups = &fakeBackups;

    Device Interfaces() { return {clock, random, *store, sound, screen, system, analytics, *backups}; }
};
