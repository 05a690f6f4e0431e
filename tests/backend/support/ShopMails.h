#pragma once

#include "backend/protocol/Records.h"
#include "backend/protocol/Wire.h"

namespace backend {

/// The mail that the game's shop sends for the product of that row, under its name in English or in Korean.
Mail ShopMailOf(int row, bool korean = false);
/// Its arguments to the script.
Json ArgumentsOf(const Mail& mail);

}  // namespace backend
