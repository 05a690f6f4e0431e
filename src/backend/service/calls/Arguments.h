#pragma once

#include <limits>

#include "backend/protocol/Wire.h"

namespace backend {

/// Reads a JSON object from a player, and refuses with InvalidRequest whatever is missing, mistyped or too large.
class Arguments {
public:
    /// The object must outlive this.
    explicit Arguments(const Json& object);

    bool Has(const char* key) const { return _object.contains(key); }
    std::string Text(const char* key, size_t maxBytes) const;
    int64_t Integer(const char* key, int64_t min, int64_t max) const;
    int Int(const char* key) const;
    /// False when absent.
    bool Flag(const char* key) const;
    const Json& Object(const char* key) const;
    const Json& List(const char* key, size_t maxSize) const;
    std::vector<std::string> TextList(const char* key, size_t maxSize, size_t maxBytes) const;
    std::vector<int64_t> IntegerList(const char* key, size_t maxSize) const;
    Values TextMap(const char* key, size_t maxSize, size_t maxBytes) const;

private:
    const Json& Member(const char* key) const;

    const Json& _object;
};

inline constexpr size_t MaxKeyBytes = 64;

}  // namespace backend
