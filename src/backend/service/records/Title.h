#pragma once

#include "backend/protocol/Records.h"
#include "backend/service/storage/Store.h"

// What the operator tells every player.
namespace backend::Title {

Values Data(Store& store);
/// An empty value removes the key.
void SetData(Store& store, const std::string& key, const std::string& value);

/// The latest ten, newest first.
std::vector<NewsItem> News(Store& store);
/// Returns the item's number.
int64_t AddNews(Store& store, const std::string& title, const std::string& body);
/// Refuses when there is no such item.
void RemoveNews(Store& store, int64_t number);

}  // namespace backend::Title
