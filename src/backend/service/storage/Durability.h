#pragma once

namespace backend {

class Database;

/// Throws DatabaseError when a setting of PostgreSQL's, as the connection sees it, would let a commit that it has
/// confirmed be lost: a call is answered once its commit is, so the server does not run that way.
void RequireDurableCommits(Database& database);

}  // namespace backend
