/*
 * Exercises the preference store, its backup copies, the data folder's lock and the event file on
 * real files in the fixture's data folder. Most tests change values through a store and then read
 * the file through a second reader, so they see what reached the disk and not what the store holds
 * in memory. Closing a store writes its pending changes, which is why many stores live in an inner
 * block that ends before the check.
 */
#include <fstream>

#include <sqlite3.h>

#include "backend/support/Process.h"
#include "engine/ShippedFiles.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/EventFile.h"
#include "platform/storage/PreferenceStore.h"
#include "support/EngineTest.h"

namespace {

class StorageTest : public EngineTest {
protected:
    /// Another connection, which keeps the store from writing while it lives.
    auto LockFile() const {
        // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for
        // the first write. Others can still read. Closing the connection drops the open
        // transaction and with it the lock.
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        return std::unique_ptr<sqlite3, int (*)(sqlite3*)>(database, sqlite3_close);
    }
    Preferences::Values OnDisk() const { return PreferenceFile(path).Read(); }

    // Members are initialized in the order of declaration, so folder has to stay ahead of path,
    // which is built from it.
    const std::filesystem::path folder = device.system.DataFolder();
    const std::filesystem::path path = folder / "store";
};

TEST_F(StorageTest, ValuesAndDeletionsSurviveARestart) {
    // The awkward cases are an empty key, an empty value, a quote that would break unescaped SQL,
    // and bytes that are not text. The length of 8 is six bytes of UTF-8 plus the zero and 0xff;
    // without it the string would end at the zero. "010" must not come back as the number 10.
    const Preferences::Values values{
        {"", "no key"}, {"empty", ""}, {"'; --", std::string("용사\0\xff", 8)}, {"n", "010"}};
    {
        PreferenceStore store(path);
        store.Values().SetString("gone", "1");
        // Puts "gone" on disk first, so that the deletion has a stored row to remove. The changes
        // after it are written by the store's closing alone.
        store.Flush();
        store.Values().DeleteKey("gone");
        for (const auto& [key, value] : values) store.Values().SetString(key, value);
    }
    EXPECT_EQ(PreferenceStore(path).Values().All(), values);
}

TEST_F(StorageTest, KeepingReturnsOnceTheChangesAreOnDisk) {
    PreferenceStore store(path);
    store.Values().SetString("sent", "1");
    store.Values().Keep();
    // The store is still open, so its closing cannot be what wrote the value.
    EXPECT_EQ(OnDisk(), (Preferences::Values{{"sent", "1"}}));
}

TEST_F(StorageTest, AValueWrittenLaterIsMadeOnceAsItStandsWhenItIsRead) {
    int made = 0;
    std::string record = "first";
    // Reads record when it runs, so the value shows when it was made, and the counter shows how
    // often.
    const auto later = [&] {
        ++made;
        return record;
    };
    {
        PreferenceStore store(path);
        Preferences& values = store.Values();
        values.SetStringLater("save", later);
        values.SetStringLater("save", later);
        record = "second";
        EXPECT_TRUE(values.HasKey("save"));
        // Asking whether the key exists does not make the value; the first read does, and the
        // second read uses the result again.
        EXPECT_EQ(made, 0);
        EXPECT_EQ(values.GetString("save"), "second");
        EXPECT_EQ(values.GetString("save"), "second");
        EXPECT_EQ(made, 1);

        // A plain write or a deletion takes its place.
        values.SetStringLater("save", later);
        values.SetString("save", "plain");
        EXPECT_EQ(values.GetString("save"), "plain");
        values.SetStringLater("gone", later);
        values.DeleteKey("gone");
        EXPECT_FALSE(values.HasKey("gone"));
        // Neither the replaced value nor the deleted one was ever made, so the count stays at 1.
        EXPECT_EQ(made, 1);

        // What is still to be made reaches the disk with the rest.
        record = "third";
        values.SetStringLater("save", later);
    }
    // Closing the store made the pending value, which is the second and last call.
    EXPECT_EQ(OnDisk(), (Preferences::Values{{"save", "third"}}));
    EXPECT_EQ(made, 2);
}

TEST_F(StorageTest, AFailedWriteKeepsTheLastGoodStateAndIsRetried) {
    PreferenceStore store(path);
    Preferences& values = store.Values();
    values.SetInt("a", 1);
    store.Flush();
    {
        const auto lock = LockFile();
        values.SetInt("a", 2);
        values.SetInt("b", 2);
        EXPECT_FALSE(store.Flush());
        values.SetInt("a", 3);
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(OnDisk(), (Preferences::Values{{"a", "1"}}));
        // Two flushes failed, but only one error is logged for the whole outage.
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    PreferenceFile reader(path);
    // Nothing calls Flush after the lock is gone: the store has to retry by itself, and the retry
    // carries the newest values, a = 3 and b = 2.
    WaitUntil([&] { return reader.Read() == values.All(); }, "the retried write");
}

TEST_F(StorageTest, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
    // The long value spreads the file over several 4096-byte blocks, so that the third damage
    // below can hit the second block and leave the start of the file intact.
    PreferenceStore(path).Values().SetString("save", std::string(20'000, 'x'));
    const std::string good = ReadFile(path).value();
    // In turn: no database at all, a file cut off at half its length, and a database with bytes
    // 4096 to 8191 overwritten.
    const std::vector<std::string> damaged{std::string(200, '?'), good.substr(0, good.size() / 2),
                                           std::string(good).replace(4096, 4096, 4096, '\x7f')};
    for (const std::string& content : damaged) {
        std::ofstream(path, std::ios::binary) << content;
        PreferenceStore store(path);
        EXPECT_TRUE(store.Values().All().empty());
        store.Values().SetInt("new", 1);
        EXPECT_TRUE(store.Flush());
    }
    // Each damaged file gets the next free number, so a later one does not replace an earlier one.
    for (size_t index = 0; index < damaged.size(); ++index) {
        EXPECT_TRUE(ReadFile(path.string() + ".damaged-" + std::to_string(index + 1)) == damaged[index]) << index;
    }
}

TEST_F(StorageTest, KeptCopiesFillTheSlotsNewestFirstAndTheNewestSoundOneReplacesADamagedStore) {
    // A copy that a power cut left half written under its temporary name.
    std::ofstream(path.string() + ".backup-1.new") << "half";
    for (int run = 1; run <= 4; ++run) {
        PreferenceStore store(path);
        for (const int value : {run, run * 10}) {
            store.Values().SetInt("save", value);
            store.Backups().Keep();
            // Only the first copy of a run is kept at once; the next waits out the interval.
            EXPECT_TRUE(store.Flush());
        }
    }
    std::vector<std::string> kept;
    for (const StoreBackups::Copy& copy : PreferenceStore(path).Backups().Copies()) kept.push_back(copy.at("save"));
    // The four runs kept 1, 2, 3 and 4, while 10 to 40 came too soon after them. Three slots hold
    // the newest three, so 1 has dropped out.
    EXPECT_EQ(kept, (std::vector<std::string>{"4", "3", "2"}));

    // Ruins the newest copy, which holds 4, so that recovery has to pass over it and take 3 from
    // the next slot.
    std::ofstream(path.string() + ".backup-1", std::ios::binary) << std::string(5000, '?');
    const std::string good = ReadFile(path).value();
    const std::vector<std::string> damaged{"", good.substr(0, good.size() / 2),
                                           std::string(100, '\0') + good.substr(100)};
    for (const std::string& content : damaged) {
        std::ofstream(path, std::ios::binary) << content;
        PreferenceStore store(path);
        EXPECT_EQ(store.Values().All(), (Preferences::Values{{"save", "3"}})) << content.size();
        EXPECT_FALSE(store.Backups().Damage().empty());
    }
    EXPECT_EQ(PreferenceStore(path).Backups().Damage(), "");
    EXPECT_TRUE(ReadFile(path.string() + ".damaged-1") == "");
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".damaged-3"));
}

TEST_F(StorageTest, AFolderInUseOrUnwritableIsRefusedWithAMessage) {
    // Returns the message of the refusal, or an empty string when the folder could be taken; it is
    // released again on return.
    const auto refusal = [](const std::filesystem::path& wanted) -> std::string {
        try {
            const DataFolder held(wanted);
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    const auto nested = folder / "new" / "data";
    {
        const DataFolder running(nested);
        EXPECT_TRUE(refusal(nested).ends_with("is in use by a running game."));
    }
    EXPECT_EQ(refusal(nested), "");
    EXPECT_TRUE(refusal(nested / "lock" / "below").starts_with("Cannot write to the data folder"));
    EXPECT_TRUE(refusal("/proc").starts_with("Cannot write to the data folder"));
    // The path is a folder by now, which cannot be opened as a database.
    EXPECT_THROW(PreferenceStore{nested}, std::runtime_error);
}

TEST_F(StorageTest, TheEventFileStaysBoundedAcrossRuns) {
    for (int run = 0; run < 30; ++run) {
        EventFile events(path, device.clock);
        events.SetCollectionEnabled(true);
        // Each run adds at least an eighth of the limit, so 30 runs write more than three times
        // what one file may hold. What remains is two files, each within the limit.
        events.Record("big", {{"text", std::string(EventFile::MaxBytes / 8, 'x')}});
        events.Record("last", {{"text", "two\nlines \xff"}});
    }
    for (const auto& file : std::filesystem::directory_iterator(folder))
        EXPECT_LE(file.file_size(), EventFile::MaxBytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
    // The line break stays escaped, which keeps an event on one line, and the byte that is not
    // valid UTF-8 becomes the replacement character.
    EXPECT_TRUE(ReadFile(path)->ends_with(
        R"({"event":"last","parameters":{"text":"two\nlines �"},"time":"2025/03/10 03:00:00"})"
        "\n"));
}

TEST_F(StorageTest, TheEventFileKeepsNothingUntilCollectionIsOn) {
    EventFile events(path, device.clock);
    events.Record("early", {});
    EXPECT_FALSE(std::filesystem::exists(path));

    events.SetCollectionEnabled(true);
    events.StartSession();
    events.Record("kept", {});
    events.SetCollectionEnabled(false);
    events.Record("late", {});
    EXPECT_EQ(ReadFile(path), R"({"event":"session_start","parameters":{},"time":"2025/03/10 03:00:00"})"
                              "\n"
                              R"({"event":"kept","parameters":{},"time":"2025/03/10 03:00:00"})"
                              "\n");
}

}  // namespace
