// store_actions FOLDER ROUNDS: starts as the game does, making the folder if need be, with its store
// "preferences.sqlite" and its account's secret in it, and plays a player who saves, claims a purchase and merges in
// turn, one action a round. Times are CLOCK_MONOTONIC's, in nanoseconds: it prints "secret TIME" once it holds the
// secret, and then the number of each round and the time once the round is on disk.
#include <time.h>

#include <cstdio>

#include "backend/protocol/Secrets.h"
#include "engine/Engine.h"
#include "frame/define/GameDefine.h"
#include "platform/QtSystem.h"
#include "platform/actions/StoreActions.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "player/Data_User.h"
#include "support/FakeDevice.h"

namespace {

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const std::filesystem::path folder = argv[1];
    const int rounds = std::atoi(argv[2]);

    const DataFolder data(folder);
    PreferenceStore store(folder / "preferences.sqlite");
    // The game signs in with it next.
    if (!backend::DeviceSecret(folder)) return EXIT_FAILURE;
    std::printf("secret %lld\n", Now());
    FakeClock clock;
    FakeRandom random;
    FakeSound sound;
    FakeScreen screen;
    QtSystem system(folder.parent_path());
    FakeAnalytics analytics;
    const Engine engine({clock, random, store.Values(), sound, screen, system, analytics, store.Backups()});

    GameDefine::SetSaveKey_Save(StoreActions::SaveKey);
    Data_User user;
    user.SetLocalUser();
    user.Load(nullptr);
    for (int round = 0; round <= rounds; ++round) {
        StoreActions::Play(user, round);
        if (!store.Flush()) return EXIT_FAILURE;
        std::printf("%d %lld\n", round, Now());
        std::fflush(stdout);
    }
}
