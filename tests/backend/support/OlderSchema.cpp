/*
 * Turns a current database into an older one for tests of migrations, by running hand-written
 * reverse statements from a table keyed by migration name and deleting the matching rows of the
 * migrations table.
 */
#include "backend/support/OlderSchema.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "backend/service/storage/Schema.h"

namespace backend {
namespace {

/// The statements that take a database back over each migration, by its name.
const std::map<std::string_view, std::vector<const char*>> Undo = {
    {"SignInsAndNameKeys",
     {"DROP INDEX accounts_by_name_key", "ALTER TABLE accounts DROP COLUMN name_key",
      "ALTER TABLE tokens DROP COLUMN sign_in", "ALTER TABLE tokens DROP COLUMN retired",
      "ALTER TABLE script_requests DROP COLUMN digest"}},
    // A stripe of the boards' totals was a multiple of 64 added to the shift.
    {"StripeColumn",
     {"CREATE TABLE old_counts (board TEXT NOT NULL, shift BIGINT NOT NULL, bucket BIGINT NOT NULL, players BIGINT NOT "
      "NULL, PRIMARY KEY (board, shift, bucket))",
      "INSERT INTO old_counts SELECT board, shift + 64 * stripe, bucket, players FROM score_counts",
      "DROP TABLE score_counts", "ALTER TABLE old_counts RENAME TO score_counts"}},
};

}  // namespace

void UndoMigrationsFrom(Database& database, std::string_view migration) {
    const std::vector<std::string_view> names = MigrationNames();
    const auto first = std::ranges::find(names, migration);
    if (first == names.end()) throw std::invalid_argument(fmt::format("There is no migration {}.", migration));
    // Versions count from 1 and the list from 0. With five names and the wanted one at index 3,
    // versions 5 and 4 are undone and version 3 stays. Going backwards matters, because each undo
    // expects the schema as its own migration left it.
    for (auto version = std::ssize(names); version > first - names.begin(); --version) {
        const std::string_view name = names[static_cast<size_t>(version - 1)];
        const auto undo = Undo.find(name);
        // Newer migrations have been undone by then, and nothing here puts them back.
        if (undo == Undo.end()) throw std::logic_error(fmt::format("The migration {} has no undo.", name));
        for (const char* statement : undo->second) database.Execute(statement);
        // Without its row, the migration counts as not yet applied.
        database.Execute("DELETE FROM migrations WHERE version = :1", version);
    }
}

}  // namespace backend
