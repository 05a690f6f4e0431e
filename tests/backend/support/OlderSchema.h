#pragma once

#include <string_view>

#include "backend/service/storage/Database.h"

namespace backend {

/// Takes a database back to before the named migration, undoing each later one first, newest first, so that the next
/// program to open it replays them all. Throws for a migration that has no undo yet: each new one needs its own in
/// OlderSchema.cpp, or the tests of the older ones could no longer reach them.
void UndoMigrationsFrom(Database& database, std::string_view migration);

}  // namespace backend
