#pragma once

#include <string_view>
#include <vector>

namespace backend {

class Database;

/// Brings the database to the current schema. Throws DatabaseError for one that a newer program has migrated.
void Migrate(Database& database);

/// The migrations by name, in order: the one at index n leads from version n to version n + 1.
std::vector<std::string_view> MigrationNames();

}  // namespace backend
