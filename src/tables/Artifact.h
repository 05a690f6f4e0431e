#pragma once

#include <string>

#include "tables/Row.h"

namespace Table {

/// An artifact. Its position is its Type_Artifact.
struct Artifact : Row<Artifact> {
    int name_key = 0;
    int upgrade_value = 0;  ///< Per mille for each level
    std::string icon_name;
};

}  // namespace Table
