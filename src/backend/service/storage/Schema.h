#pragma once

namespace backend {

class Database;

/// Brings the database to the current schema. Throws DatabaseError for one that a newer program has migrated.
void Migrate(Database& database);

}  // namespace backend
