/*
 * Serves the settings and news that are shared by all players, and decides who may play and which
 * patches may be fetched. Settings are rows of title_data, read whole or as just the three
 * switches that admission needs. The switches come either from a query of their own or from a row
 * read by a larger statement, and both ways end in the same check. Masters are recognised first
 * throughout, since the other rules do not apply to them.
 */
#include "backend/service/records/Title.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/protocol/Names.h"
#include "backend/protocol/VersionText.h"
#include "backend/protocol/Wire.h"

namespace backend::Title {
namespace {

constexpr char Audience[] = "Dis";
constexpr char Masters[] = "Dev";

std::string ValueOf(const Values& data, const char* key) {
    const auto found = data.find(key);
    // A missing key and an empty value look the same to callers.
    return found == data.end() ? "" : found->second;
}

/// The switches alone, in one read.
Values Switches(Store& store) {
    Values values;
    for (const auto& [key, value] : store.database.Rows<std::string, std::string>(
             "SELECT name, value FROM title_data WHERE name = :1 OR name = :2 OR name = :3", TitleKey::Masters,
             TitleKey::Maintenance, TitleKey::Version)) {
        values.emplace(key, value);
    }
    return values;
}

}  // namespace

Values Data(Store& store) {
    Values values;
    for (const auto& [key, value] :
         store.database.Rows<std::string, std::string>("SELECT name, value FROM title_data")) {
        values.emplace(key, value);
    }
    return values;
}

// The game takes an account for a master when the list holds its id anywhere, and so does the service.
bool IsMaster(const Values& data, const std::string& account) {
    // An empty account has to be ruled out first, because find reports an empty text as present in
    // any string.
    return !account.empty() && ValueOf(data, TitleKey::Masters).find(account) != std::string::npos;
}

Values SeenBy(Values data, const std::string& account) {
    if (IsMaster(data, account)) {
        // The copy is changed, not the stored list, so a master does not learn the ids of the
        // others.
        data[TitleKey::Masters] = account;
        return data;
    }
    data.erase(TitleKey::Masters);
    if (const auto hotfix = data.find(TitleKey::Hotfix); hotfix != data.end()) {
        // With exceptions off, broken JSON yields a discarded value, which is no object. The whole
        // entry is then dropped, as trial patches could not be taken out of it.
        Json patches = Json::parse(hotfix->second, nullptr, false);
        if (patches.is_object()) {
            patches.erase(Masters);
            hotfix->second = ToText(patches);
        } else {
            data.erase(hotfix);
        }
    }
    return data;
}

void RequireOpen(Store& store, const std::string& account, const std::string& appVersion, bool stopping) {
    if (!stopping) RequireOpen(Switches(store), account, appVersion);
}

std::string SwitchesRead() {
    // Subqueries give one row even when a key is absent. The names are written into the text, so
    // the surrounding statement keeps its parameter numbers to itself. The order of the columns
    // must match SwitchesOf.
    return fmt::format(
        "SELECT (SELECT value FROM title_data WHERE name = '{}'), (SELECT value FROM title_data WHERE "
        "name = '{}'), (SELECT value FROM title_data WHERE name = '{}')",
        TitleKey::Masters, TitleKey::Maintenance, TitleKey::Version);
}

Values SwitchesOf(SwitchesRow row) {
    Values switches;
    // Pointers let the texts be moved out of the row, as the elements of an initializer list are
    // const.
    for (auto [key, value] :
         {std::pair{TitleKey::Masters, &std::get<0>(row)}, std::pair{TitleKey::Maintenance, &std::get<1>(row)},
          std::pair{TitleKey::Version, &std::get<2>(row)}}) {
        if (!value->empty()) switches.emplace(key, std::move(*value));
    }
    return switches;
}

void RequireOpen(const Values& switches, const std::string& account, const std::string& appVersion) {
    if (IsMaster(switches, account)) return;
    // Any text under this key means maintenance; SetData with an empty value ends it.
    if (!ValueOf(switches, TitleKey::Maintenance).empty()) {
        throw Refusal(ErrorCode::Unavailable, "The game is under maintenance.");
    }
    if (!AcceptsVersion(ValueOf(switches, TitleKey::Version), appVersion)) {
        throw Refusal(ErrorCode::InvalidRequest, "This version of the game is no longer served. Please update it.");
    }
}

bool MayFetch(Store& store, std::string_view address, const std::string& account) {
    const Values data = Data(store);
    if (IsMaster(data, account)) return true;
    const Json patches = Json::parse(ValueOf(data, TitleKey::Hotfix), nullptr, false);
    // These checks must precede the indexing below: on a const Json, operator[] with a missing key
    // is undefined behaviour.
    if (!patches.is_object() || !patches.contains(Audience) || !patches[Audience].is_array()) return false;
    return std::ranges::any_of(patches[Audience], [&](const Json& entry) {
        return entry.is_object() && entry.contains("U") && entry["U"].is_string() &&
               entry["U"].get_ref<const std::string&>() == address;
    });
}

void SetData(Store& store, const std::string& key, const std::string& value) {
    if (value.empty()) return store.database.Execute("DELETE FROM title_data WHERE name = :1", key);
    store.database.Execute(
        "INSERT INTO title_data VALUES (:1, :2) ON CONFLICT (name) DO UPDATE SET value = excluded.value", key, value);
}

std::vector<NewsItem> News(Store& store) {
    constexpr int Shown = 10;
    std::vector<NewsItem> news;
    for (const auto& [postedAt, title, body] : store.database.Rows<int64_t, std::string, std::string>(
             "SELECT posted_at, title, body FROM news ORDER BY id DESC LIMIT :1", Shown)) {
        news.push_back({DateTime::FromUnixMilliseconds(postedAt), title, body});
    }
    return news;
}

int64_t AddNews(Store& store, const std::string& title, const std::string& body) {
    const int64_t number = store.NextNumber("news");
    store.database.Execute("INSERT INTO news VALUES (:1, :2, :3, :4)", number, store.now, title, body);
    return number;
}

void RemoveNews(Store& store, int64_t number) {
    // RETURNING gives back the id only if a row was deleted, which tells a removal from an unknown
    // number without a second query.
    const auto removed = store.database.Value<int64_t>("DELETE FROM news WHERE id = :1 RETURNING id", number);
    Require(removed.has_value(), "There is no such news item.");
}

}  // namespace backend::Title
