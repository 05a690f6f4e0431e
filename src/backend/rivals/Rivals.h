#pragma once

#include "backend/service/Operator.h"
#include "frame/text/TextManager.h"

namespace backend {

/// Thirty made-up players from beginner to veteran, always the same ones, with names of the language. Needs only the
/// design tables.
std::vector<Rival> MakeRivals(TextManager::Language language = TextManager::DefaultLanguage);

}  // namespace backend
