#include "backend/service/records/Title.h"

namespace backend::Title {

Values Data(Store& store) {
    Values values;
    for (const auto& [key, value] :
         store.database.Rows<std::string, std::string>("SELECT name, value FROM title_data")) {
        values.emplace(key, value);
    }
    return values;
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
    const auto removed = store.database.Value<int64_t>("DELETE FROM news WHERE id = :1 RETURNING id", number);
    Require(removed.has_value(), "There is no such news item.");
}

}  // namespace backend::Title
