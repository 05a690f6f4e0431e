#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "backend/protocol/Error.h"
#include "backend/service/storage/Database.h"

namespace backend {

constexpr int64_t Milliseconds(std::chrono::milliseconds duration) { return duration.count(); }

/// Thrown to answer a call with an error. Whatever the call has changed is undone.
struct Refusal : std::runtime_error {
    Refusal(int code, const std::string& message, decltype(Error::details) details = {})
        : std::runtime_error(message), error{code, message, std::move(details)} {}

    Error error;
};

/// Refuses with InvalidRequest unless the condition holds.
inline void Require(bool condition, std::string_view message) {
    if (!condition) throw Refusal(ErrorCode::InvalidRequest, std::string(message));
}

/// Thrown by work on a reader's transaction that finds that it must write after all, or that fails. It runs again on
/// the writer's.
struct WriterNeeded {};

/// An open transaction and its time.
struct Store {
    Database& database;
    /// In Unix milliseconds.
    int64_t now;
    /// Whether this is a reader's transaction, in which writes throw WriterNeeded.
    bool reader = false;

    void RequireWriter() const {
        if (reader) throw WriterNeeded{};
    }

    /// Counts from 1. The counter stays locked until the commit, so numbers become visible in order.
    int64_t NextNumber(std::string_view counter) {
        return *database.Value<int64_t>(
            "INSERT INTO counters VALUES (:1, 1) ON CONFLICT (name) DO UPDATE SET value = counters.value + 1 "
            "RETURNING value",
            counter);
    }
};

}  // namespace backend
