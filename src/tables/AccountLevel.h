#pragma once

#include <string>

#include "tables/Row.h"

namespace Table {

/// A hero level: row r is level r + 1.
struct AccountLevel : Row<AccountLevel> {
    std::string exp;  ///< Total experience at which it begins, in canonical decimal
};

}  // namespace Table
