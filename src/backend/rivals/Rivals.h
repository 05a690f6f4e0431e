#pragma once

#include "backend/service/Operator.h"

namespace backend {

/// Thirty made-up players from beginner to veteran, always the same ones. Needs only the design tables.
std::vector<Rival> MakeRivals();

}  // namespace backend
