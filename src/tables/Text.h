#pragma once

#include <string>

#include "tables/Row.h"

namespace Table {

/// A text in both languages, asked for by its key and never by position.
struct Text : Row<Text> {
    int key = 0;
    std::string ko;
    std::string en;
};

}  // namespace Table
