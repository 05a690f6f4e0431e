#pragma once

#include "backend/protocol/Records.h"
#include "backend/service/storage/Store.h"

// What the operator tells every player.
namespace backend::Title {

Values Data(Store& store);
/// Whether the account is among the masters, whom maintenance and the accepted versions do not stop.
bool IsMaster(const Values& data, const std::string& account);
/// The data as a player may see them: a master finds only itself among the masters, and others find neither the
/// masters nor the patches on trial with them.
Values SeenBy(Values data, const std::string& account);
/// Refuses a call of a player who is not a master with Unavailable during maintenance, and with InvalidRequest when
/// its version of the game is not accepted. `stopping` is for what a stopped game still does on its way out.
void RequireOpen(Store& store, const std::string& account, const std::string& appVersion, bool stopping);
/// The switches that RequireOpen reads, as one row, for a statement that reads more in the same trip.
std::string SwitchesRead();
using SwitchesRow = std::tuple<std::string, std::string, std::string>;
Values SwitchesOf(SwitchesRow row);
/// RequireOpen with the switches read already.
void RequireOpen(const Values& switches, const std::string& account, const std::string& appVersion);
/// Whether a patch at this address is offered to everyone, or the account (which may be empty) is a master's.
bool MayFetch(Store& store, std::string_view address, const std::string& account);
/// An empty value removes the key.
void SetData(Store& store, const std::string& key, const std::string& value);

/// The latest ten, newest first.
std::vector<NewsItem> News(Store& store);
/// Returns the item's number.
int64_t AddNews(Store& store, const std::string& title, const std::string& body);
/// Refuses when there is no such item.
void RemoveNews(Store& store, int64_t number);

}  // namespace backend::Title
