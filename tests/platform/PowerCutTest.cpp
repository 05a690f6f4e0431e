/*
 * Runs the store player once as a separate process while its disk events are recorded, then
 * rebuilds the data folder as a power cut at each sync point could have left it and opens the
 * store there. The times that the player prints are compared with the time of each cut, which
 * tells how much had to survive it. A rebuilt state passes when the secret, the round number and
 * the items agree with a round's batch written whole or not at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "backend/support/Process.h"
#include "engine/Log.h"
#include "platform/actions/StoreActions.h"
#include "platform/storage/PreferenceStore.h"
#include "player/Data_Save.h"
#include "support/FakeDevice.h"
#include "support/disk/DiskRecord.h"

namespace {

constexpr int Rounds = 12;

/// The items that the save holds, or none when there is no save.
std::optional<StoreActions::Items> ItemsOf(const Preferences& stored) {
    const auto save = Data_Save::FromJson(stored.GetString(StoreActions::SaveKey));
    if (!save) return std::nullopt;
    const auto item = [&](Type_Item kind) { return std::stoi(save->Items.at(static_cast<size_t>(kind))); };
    return StoreActions::Items{item(Type_Item::Gold), item(Type_Item::Diamond), item(Type_Item::UpgradeStone),
                               item(Type_Item::SkillBook)};
}

TEST(PowerCut, LeavesTheGameStoreAsItWasBeforeOrAfterEachActionAndKeepsTheAccountsSecretInTheFolderItMade) {
    const TemporaryFolder folder;
    // The game makes its data folder, and the folder that holds it.
    const std::filesystem::path data = folder.Path() / "share" / "data";
    const disk::Disk start(data);
    std::vector<std::string> command = disk::RecordingEnvironment(data, folder.Path() / "record");
    command.insert(command.end(), {STORE_ACTIONS, data, std::to_string(Rounds)});
    Process player(command, folder.Path() / "rounds");
    ASSERT_EQ(player.Wait(), 0) << player.Output();

    // When the game held its secret, and when each round was on disk.
    std::istringstream lines(player.Output());
    // The first word printed only labels the time; the content of account.secret replaces it
    // below.
    std::string secret;
    int64_t secretHeld = 0;
    lines >> secret >> secretHeld;
    std::vector<int64_t> stored;
    int round = 0;
    // Round 0 is printed as well, so 12 rounds give 13 times.
    for (int64_t time = 0; lines >> round >> time;) stored.push_back(time);
    std::ifstream(data / "account.secret") >> secret;
    ASSERT_EQ(stored.size(), size_t{Rounds + 1}) << player.Output();

    const std::vector<disk::Event> record = disk::ReadRecord(folder.Path() / "record");
    const size_t syncPoints = disk::SyncPoints(record);
    std::vector<disk::Cut> cuts;
    for (size_t point = 0; point < syncPoints; ++point) {
        for (const disk::Variant variant : disk::Variants) cuts.push_back({point, 0, variant, point * 7 + 1});
    }
    size_t checked = 0;
    disk::LeaveCuts(record, start, cuts, folder.Path() / "cut", [&](const disk::Cut& cut, const auto& state) {
        SCOPED_TRACE(testing::Message() << "sync point " << cut.syncPoint << " of " << syncPoints << ", "
                                        << disk::NameOf(cut.variant) << " since");
        // Round 0 counts too: five times before the cut mean that rounds 0 to 4 were stored, so
        // the store may hold round 4 or round 5.
        const int done = static_cast<int>(std::ranges::count_if(stored, [&](int64_t time) { return time < cut.time; }));
        ++checked;
        // Before the player holds its secret nothing depends on the folder yet, so only then may
        // it be missing.
        if (!std::filesystem::exists(state)) {
            EXPECT_LT(cut.time, secretHeld) << "The data folder is lost.";
            return;
        }
        // The game signs in with its secret, which makes an account that only that secret reaches.
        if (cut.time > secretHeld) {
            std::string kept;
            std::ifstream(state / "account.secret") >> kept;
            EXPECT_EQ(kept, secret) << "The account's secret is lost.";
        }
        std::vector<std::string> logged;
        Log::Sink previous = Log::Redirect([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
        {
            PreferenceStore reopened(state / "preferences.sqlite");
            const Preferences& values = reopened.Values();
            EXPECT_EQ(logged, std::vector<std::string>{}) << "The store was found damaged.";
            if (done > 0) {
                ASSERT_TRUE(values.HasKey(StoreActions::RoundKey)) << "The store is empty.";
            }
            if (values.HasKey(StoreActions::RoundKey)) {
                const int round = values.GetInt(StoreActions::RoundKey);
                // The round under way at the cut may have reached the disk, but not one after it.
                EXPECT_GE(round, done - 1);
                EXPECT_LE(round, done);
                // A save that is missing or cannot be parsed gives no items and fails here. After
                // round 5 the items are 4 gold, 200 diamonds, 995 stones and 1 book.
                EXPECT_EQ(ItemsOf(values), StoreActions::After(round)) << "round " << round;
            }
        }
        Log::Redirect(std::move(previous));
    });
    EXPECT_EQ(checked, cuts.size());
    // A recording that caught no sync points would leave no cuts to check, and the test would pass
    // without having tried anything.
    EXPECT_GT(syncPoints, size_t{Rounds});
}

}  // namespace
