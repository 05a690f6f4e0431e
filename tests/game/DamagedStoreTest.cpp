#include <fstream>

#include <sqlite3.h>

#include "backend/protocol/Names.h"
#include "backend/service/EmbeddedBackend.h"
#include "backend/service/Operator.h"
#include "fixtures/FixtureSave.h"
#include "frame/text/TextManager.h"
#include "game/GameTest.h"
#include "platform/storage/PreferenceStore.h"
#include "player/Data_Save.h"
#include "player/Data_User.h"

namespace {

namespace fs = std::filesystem;

/// The game on the device's real preference store, as the platform keeps it in the data folder.
class DamagedStoreTest : public GameTest {
protected:
    ~DamagedStoreTest() override { Stop(); }

    void OpenStore() {
        Stop();
        store.emplace(file);
        device.store = &store->Values();
        device.backups = &store->Backups();
    }
    /// Ends the run, with what it wrote on the disk.
    void Quit() {
        Stop();
        store.reset();
    }

    /// The player's record once the title has closed its dialog and offers to start.
    const Data_Save& Restored() {
        Tap("Common/ok");
        Until([this] { return IsShown("UIMain_StartButton"); }, 30, "the prompt to start");
        return *User().SaveData();
    }

    std::string LocalMinute(const std::string& utc) const {
        return DateTime::TryParse(utc)->AddSeconds(device.clock.utcOffsetSeconds).ToString("yyyy/MM/dd HH:mm");
    }

    std::string Account() { return Backend().GetOperator().FindAccount(nickname).value(); }
    std::string SaveTimeIn(const StoreBackups::Copy& copy) { return Data_Save::FromJson(copy.at(Account()))->SaveTime; }

    const fs::path folder = device.system.DataFolder();
    const fs::path file = folder / "preferences.sqlite";
    std::optional<PreferenceStore> store;
};

void Overwrite(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Sets one value in a sound store, as a faulty write might leave it.
void WriteValue(const fs::path& file, const std::string& key, const std::string& value) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "UPDATE preferences SET value = ?2 WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(database), 1);
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

// A player who goes on playing after a backup: the store on the disk is newer than its backup, which is no older than
// the cloud's copy, since an upload leaves only once its save is on the disk. Whichever way the store is damaged, the
// backup takes its place, and the player is told so.
TEST_F(DamagedStoreTest, TheNewestGoodCopyReplacesADamagedStoreAndThePlayerIsTold) {
    constexpr int Marker = 7;
    OpenStore();
    auto save = FixtureSave(Fixture::MidGame);
    save->NickNameChangeCount = Marker;
    EnterBattle(save);
    // Long enough for the record to change after the upload of the battle's start.
    Advance(3);
    store->Flush();
    ASSERT_EQ(store->Backups().Copies().size(), 1u);
    const std::string backupTime = SaveTimeIn(store->Backups().Copies().front());
    ASSERT_LE(Backend().GetOperator().PlayerDataOf(Account()).at(backend::DataKey::SaveTime), backupTime);
    Advance(5);
    Quit();
    const std::string stored = ReadAll(file), backup = ReadAll(file.string() + ".backup-1");
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));

    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short", [&] { Overwrite(file, stored.substr(0, stored.size() / 2)); }},
        {"emptied", [&] { Overwrite(file, ""); }},
        {"garbled", [&] { Overwrite(file, std::string(stored.size(), '\x5a')); }},
        {"header zeroed", [&] { Overwrite(file, std::string(100, '\0') + stored.substr(100)); }},
        {"save not JSON", [&] { WriteValue(file, Account(), R"({"Items": [)"); }},
    };
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        Overwrite(file, stored);
        Overwrite(file.string() + ".backup-1", backup);
        apply();
        OpenStore();
        const std::string dialog = DialogAtTheTitle(nickname);
        EXPECT_NE(dialog.find("백업해 둔 데이터로 복구했습니다"), std::string::npos) << dialog;
        EXPECT_NE(dialog.find(LocalMinute(backupTime)), std::string::npos) << dialog;
        EXPECT_EQ(Restored().NickNameChangeCount, Marker);
        for (const std::string& error : TakeErrors()) EXPECT_EQ(error, "LOAD1 !!");
        Quit();
    }
}

// The cloud's copy is newer than the backup when the store is damaged: the cloud's is taken.
TEST_F(DamagedStoreTest, ACloudCopyNewerThanTheBackupIsTaken) {
    OpenStore();
    EnterBattle();
    store->Flush();
    const std::string backup = ReadAll(file.string() + ".backup-1");
    Advance(65);
    const std::string cloudTime = Backend().GetOperator().PlayerDataOf(Account()).at(backend::DataKey::SaveTime);
    ASSERT_GT(cloudTime, SaveTimeIn(store->Backups().Copies().front()));
    Quit();

    Overwrite(file.string() + ".backup-1", backup);
    Overwrite(file, "not a database");
    language = TextManager::Language::EN;
    OpenStore();
    const std::string dialog = DialogAtTheTitle(nickname);
    EXPECT_NE(dialog.find("It was restored from the cloud save of " + LocalMinute(cloudTime)), std::string::npos)
        << dialog;
    Restored();
}

// Nothing to restore from: the player is told that a new game begins.
TEST_F(DamagedStoreTest, WithoutAnyCopyANewGameBeginsAndThePlayerIsTold) {
    Overwrite(file, std::string(8192, '\x01'));
    OpenStore();
    EXPECT_NE(DialogAtTheTitle(nickname).find("새로 시작합니다"), std::string::npos);
    EXPECT_EQ(Restored().LastClearStageIndex, FixtureSave(Fixture::New)->LastClearStageIndex);
}

}  // namespace
