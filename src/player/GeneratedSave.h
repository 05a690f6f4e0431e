#pragma once

#include <cstdint>
#include <memory>

#include "player/Data_Save.h"

/// The save of an imagined player who has come `progress` (0 to 1) of the way through the stages and has grown to
/// match; at 1 every stat stands at its cap. The same arguments give the same save. Needs only the design tables.
std::shared_ptr<Data_Save> GenerateSave(double progress, uint64_t seed);
