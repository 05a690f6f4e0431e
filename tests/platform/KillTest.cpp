/*
 * Kills a separate saver process at random moments and checks that the store it leaves behind
 * opens with one whole and recent save. Several lanes do this at once, each in its own folder.
 * Within a lane the folder is kept, so each new saver carries on from what the killed one left.
 */
#include <csignal>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "backend/protocol/Secrets.h"
#include "backend/support/Process.h"
#include "engine/Random.h"
#include "frame/define/Enums.h"
#include "platform/storage/PreferenceStore.h"
#include "player/Data_Save.h"

namespace {

/// A save's age is counted in the saver's frames, which a busy machine slows down together with its writer.
constexpr int FramesPerSecond = 100;

// The kill may cut the last number short, so the largest one counts: "99 100 1" gives 100. Without
// output the result is 0.
int LastFrame(const Process& saver) {
    std::istringstream lines(saver.Output());
    int last = 0;
    for (int frame = 0; lines >> frame;) last = std::max(last, frame);
    return last;
}

// The saver's frame number is expected in both amounts, so a save mixed from two frames shows up
// as a mismatch. The time is stored under a second key and must belong to the same save.
void ExpectWholeSave(const Preferences& stored, int frame) {
    const auto save = Data_Save::FromJson(stored.GetString("player"));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Items.at(static_cast<size_t>(Type_Item::Gold)), std::to_string(frame));
    EXPECT_EQ(save->Items.at(static_cast<size_t>(Type_Item::Mileage)), std::to_string(frame));
    EXPECT_EQ(save->SaveTime, stored.GetString("player_time"));
}

void KillRepeatedly(const std::filesystem::path& folder, int kills, uint64_t seed) {
    std::filesystem::create_directories(folder);
    SeededRandom random(seed);
    for (int kill = 0; kill < kills; ++kill) {
        // Flushing without a pause makes most kills hit the middle of a transaction.
        const bool flush = kill % 2 == 0;
        Process saver({ENDLESS_SAVER, folder, flush ? "flush" : "play"}, folder / "frames");
        // Before the first frame there may be no save to check. A saver that ended by itself also
        // stops the wait and then fails below.
        WaitUntil([&] { return LastFrame(saver) > 0 || !saver.IsRunning(); }, "the saver's first frame");
        std::this_thread::sleep_for(std::chrono::microseconds(random.NextInt(0, flush ? 30'000 : 2'000'000)));
        // A negative signal number proves that the kill ended the process and not an exit of its
        // own.
        ASSERT_EQ(saver.Stop(SIGKILL), -SIGKILL) << saver.Output();

        PreferenceStore restarted(folder / "store");
        const int frame = restarted.Values().GetInt("frame");
        ExpectWholeSave(restarted.Values(), frame);
        // With 250 as the last printed frame, a flushing saver must have stored at least 250 and a
        // playing one at least 150.
        EXPECT_GE(frame, LastFrame(saver) - (flush ? 0 : FramesPerSecond));
    }
}

TEST(KillWhileSaving, LeavesAWholeSaveAtMostASecondOld) {
    constexpr int Kills = 200;
    constexpr int Lanes = 10;
    // In memory, where other programs' writes cannot hold up the store's.
    const auto folder = std::filesystem::path("/dev/shm") / ("tireless-" + backend::RandomHex(8));
    {
        std::vector<std::jthread> lanes;
        for (int lane = 0; lane < Lanes; ++lane) {
            // Each lane makes 200 / 10 = 20 kills and uses its number as the seed. The threads
            // join at the end of the block, so the folder is removed only after the last saver is
            // gone.
            lanes.emplace_back(KillRepeatedly, folder / std::to_string(lane), Kills / Lanes, lane);
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
