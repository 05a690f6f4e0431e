#pragma once

#include <string>

#include "backend/protocol/Records.h"

/// Empty when the key is absent.
inline std::string ValueOf(const backend::Values& values, const char* key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}
