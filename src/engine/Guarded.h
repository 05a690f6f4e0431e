#pragma once

#include <exception>
#include <string>

#include "engine/Log.h"

/// Runs game code for the engine: a failure is logged and costs only that call.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Log::Error(std::string("Unobserved failure: ") + failure.what());
    }
}
