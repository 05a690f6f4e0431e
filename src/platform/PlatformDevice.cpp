/*
 * Builds the real device's parts around one data folder and hands them out together as a Device.
 * The preferences are written through the store, which AfterFrame commits and Flush forces out.
 */
#include "platform/PlatformDevice.h"

#include <QRandomGenerator>
#include <QStandardPaths>

#include "engine/Random.h"
#include "engine/ShippedFiles.h"
#include "platform/QtSystem.h"
#include "platform/SystemClock.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Speaker.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/EventFile.h"
#include "platform/storage/PreferenceStore.h"

// Members are built in the order declared and destroyed in reverse. The folder has to precede the
// store, system and analytics, which use its path; the clock precedes analytics, and the mixer the
// speaker that plays from it.
struct PlatformDevice::Members {
    DataFolder folder;
    Screen& screen;
    PreferenceStore store{folder.Path() / "preferences.sqlite"};
    SystemClock clock;
    SeededRandom random{QRandomGenerator::system()->generate64()};
    Mixer mixer{ShippedFile("sounds")};
    Speaker speaker{mixer};
    QtSystem system{folder.Path()};
    EventFile analytics{folder.Path() / "events.jsonl", clock};
};

PlatformDevice::PlatformDevice(const std::filesystem::path& dataFolder, Screen& screen)
    : _members(new Members{DataFolder(dataFolder), screen}) {}

// Defaulted here, where Members is a complete type, as unique_ptr needs in order to delete it.
PlatformDevice::~PlatformDevice() = default;

std::filesystem::path PlatformDevice::DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

Device PlatformDevice::Interfaces() {
    Members& own = *_members;
    return {own.clock,  own.random, own.store.Values(), own.mixer,
            own.screen, own.system, own.analytics,      own.store.Backups()};
}

void PlatformDevice::AfterFrame() { _members->store.Commit(); }

void PlatformDevice::Flush() { _members->store.Flush(); }
