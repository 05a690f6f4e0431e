/*
 * Stores text values by account and key, one row for each pair, and says which keys are public and
 * which a player may write. Reading and writing do not consult those two rules, so a caller acting
 * for a player has to ask them first.
 */
#include "backend/service/records/PlayerData.h"

#include "backend/protocol/Names.h"

namespace backend::PlayerData {

bool IsPublic(std::string_view key) { return key == DataKey::OpenData || key == DataKey::PvPData; }

bool IsWritableByPlayer(std::string_view key) {
    // Keys left out, such as the inbox, are changed by the service alone; adding one here lets
    // players overwrite it.
    return IsPublic(key) || key == DataKey::Save || key == DataKey::SaveTime || key == DataKey::SaveCount ||
           key == DataKey::DayCheck || key == DataKey::SessionStamp || key == DataKey::ChatBlockInfos;
}

std::optional<std::string> Read(Store& store, const std::string& account, const std::string& key) {
    return store.database.Value<std::string>("SELECT value FROM player_data WHERE account = :1 AND name = :2", account,
                                             key);
}

Values ReadAll(Store& store, const std::string& account) {
    Values values;
    for (auto& [key, value] : store.database.Rows<std::string, std::string>(
             "SELECT name, value FROM player_data WHERE account = :1", account)) {
        values.emplace(std::move(key), std::move(value));
    }
    return values;
}

void Write(Store& store, const std::string& account, const std::string& key, const std::string& value) {
    // Inserts or replaces in one statement, so a caller need not know whether the key exists.
    store.database.Execute(
        "INSERT INTO player_data VALUES (:1, :2, :3) ON CONFLICT (account, name) DO UPDATE SET value = excluded.value",
        account, key, value);
}

}  // namespace backend::PlayerData
