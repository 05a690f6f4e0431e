// endless_saver FOLDER play|flush: changes a player's save in every frame until it is killed, and prints the number of
// each finished frame. "play" runs at most 100 frames a second; "flush" writes after every frame, without a pause.
#include <cstdio>

#include "engine/Engine.h"
#include "frame/define/GameDefine.h"
#include "platform/QtSystem.h"
#include "platform/storage/PreferenceStore.h"
#include "player/Data_User.h"
#include "support/FakeDevice.h"

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const std::filesystem::path folder = argv[1];
    const bool flush = std::string_view(argv[2]) == "flush";

    PreferenceStore store(folder / "store");
    FakeClock clock;
    FakeRandom random;
    FakeSound sound;
    FakeScreen screen;
    QtSystem system(folder);
    FakeAnalytics analytics;
    const Engine engine({clock, random, store.Values(), sound, screen, system, analytics, store.Backups()});

    GameDefine::SetSaveKey_Save("player");
    Data_User user;
    user.SetLocalUser();
    user.Load(nullptr);
    for (int frame = Prefs().GetInt("frame") + 1;; ++frame) {
        // Three writes, which must never be found apart.
        user.SetItem(Type_Item::Gold, frame);
        Prefs().SetInt("frame", frame);
        user.SetItem(Type_Item::Mileage, frame);
        if (flush) {
            store.Flush();
        } else {
            store.Commit();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::printf("%d\n", frame);
        std::fflush(stdout);
    }
}
