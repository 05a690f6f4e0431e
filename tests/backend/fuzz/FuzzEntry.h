#pragma once

#include <cstddef>
#include <cstdint>

/// libFuzzer's entry point for a harness that is made once, keeps its server between inputs, and runs each input.
#define TIRELESS_FUZZ_WITH(Harness)                                           \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        static Harness harness;                                               \
        harness.Run({reinterpret_cast<const char*>(data), size});             \
        return 0;                                                             \
    }
