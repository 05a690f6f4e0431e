// store_actions FOLDER ROUNDS: plays a player who saves, claims a purchase and merges in turn, one action a round,
// on the store "preferences.sqlite" in the folder. After each round is on disk it prints the round's number and the
// time on CLOCK_MONOTONIC in nanoseconds.
#include <time.h>

#include <cstdio>

#include "engine/Engine.h"
#include "frame/define/GameDefine.h"
#include "platform/QtSystem.h"
#include "platform/actions/StoreActions.h"
#include "platform/storage/PreferenceStore.h"
#include "player/Data_User.h"
#include "support/FakeDevice.h"

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const std::filesystem::path folder = argv[1];
    const int rounds = std::atoi(argv[2]);

    PreferenceStore store(folder / "preferences.sqlite");
    FakeClock clock;
    FakeRandom random;
    FakeSound sound;
    FakeScreen screen;
    QtSystem system(folder.parent_path());
    FakeAnalytics analytics;
    const Engine engine({clock, random, store.Values(), sound, screen, system, analytics});

    GameDefine::SetSaveKey_Save(StoreActions::SaveKey);
    Data_User user;
    user.SetLocalUser();
    user.Load(nullptr);
    for (int round = 0; round <= rounds; ++round) {
        StoreActions::Play(user, round);
        if (!store.Flush()) return EXIT_FAILURE;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%d %lld\n", round, now.tv_sec * 1'000'000'000LL + now.tv_nsec);
        std::fflush(stdout);
    }
}
