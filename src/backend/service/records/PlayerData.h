/*
 * Declares the per-account key and value store with the rules on its keys; a single read gives
 * none when the account lacks the key.
 */
#pragma once

#include "backend/protocol/Records.h"
#include "backend/service/storage/Store.h"

namespace backend::PlayerData {

bool IsPublic(std::string_view key);
bool IsWritableByPlayer(std::string_view key);

std::optional<std::string> Read(Store& store, const std::string& account, const std::string& key);
Values ReadAll(Store& store, const std::string& account);
void Write(Store& store, const std::string& account, const std::string& key, const std::string& value);

}  // namespace backend::PlayerData
