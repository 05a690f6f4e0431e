#pragma once

#include "backend/service/storage/Store.h"
#include "engine/DateTime.h"

namespace backend {

struct PlayerReport {
    DateTime time;
    std::string reporter;
    std::string reported;
    std::string comment;
};

struct PlayerEvent {
    DateTime time;
    std::string name;
    /// JSON text.
    std::string body;
};

/// What players leave for the operator to read. Only the latest entries of each player are kept.
namespace Journal {

inline constexpr int KeptPerPlayer = 50;
/// The latest events of a player are kept as far as they fit in this.
inline constexpr int64_t KeptEventBytesPerPlayer = 1024 * 1024;

void AddReport(Store& store, const std::string& reporter, const std::string& reported, const std::string& comment);
/// Newest first.
std::vector<PlayerReport> Reports(Store& store, int count);

void AddEvent(Store& store, const std::string& account, const std::string& name, const std::string& body);
/// Oldest first.
std::vector<PlayerEvent> Events(Store& store, const std::string& account);
void DeleteOldEvents(Store& store);

}  // namespace Journal
}  // namespace backend
