/*
 * Builds the real platform device on a temporary folder with a fake screen and checks folder
 * ownership, flushing and quitting through the interfaces it hands out.
 */
#include "platform/PlatformDevice.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

#include "platform/storage/PreferenceFile.h"
#include "support/FakeDevice.h"

namespace {

TEST(PlatformDevice, HoldsItsFolderFlushesAndQuitsWithOrWithoutASoundCard) {
    int argc = 0;
    const QCoreApplication application(argc, nullptr);
    const TemporaryFolder folder;
    FakeScreen screen;
    PlatformDevice platform(folder.Path(), screen);
    EXPECT_THROW(PlatformDevice(folder.Path(), screen), std::runtime_error);

    const Device device = platform.Interfaces();
    device.sound.PlayMusic("Unknown");
    device.preferences.SetInt("key", 1);
    platform.Flush();
    EXPECT_EQ(PreferenceFile(folder.Path() / "preferences.sqlite").Read(), device.preferences.All());

    // QCoreApplication ignores a quit that comes before exec, so the request has to wait in the
    // event queue or exec would not return.
    device.system.Quit();
    EXPECT_EQ(application.exec(), 0);
}

}  // namespace
