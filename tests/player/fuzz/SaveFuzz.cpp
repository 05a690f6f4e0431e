/*
 * Turns a save that the loading code cannot cope with into an uncaught exception, which libFuzzer
 * reports as a crash. The mutator makes new inputs from earlier ones, and the entry point runs
 * each through a fault check and then looks at the errors gathered meanwhile.
 */
#include <array>
#include <cstring>
#include <stdexcept>

#include "engine/Random.h"
#include "player/ForeignSave.h"
#include "support/Sandbox.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// Changed bytes rarely leave JSON that parses, so most mutations put another value in place of a number.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static constexpr std::array Values{"0",    "-1",   "2147483647", "-2147483648", "999999999", "1e300",
                                       "null", "true", "\"\"",       "[]",          "{}",        "1,1,1,1"};
    SeededRandom random(seed);
    const auto below = [&](size_t count) { return static_cast<size_t>(random.NextInt(0, static_cast<int>(count))); };

    std::string text(reinterpret_cast<const char*>(data), size);
    // The search may start inside a number and then swaps its tail: 0 put in from the third digit
    // of 1234 gives 120.
    const size_t start = text.find_first_of("-0123456789", below(size + 1));
    if (start == text.npos || below(3) == 0) return LLVMFuzzerMutate(data, size, maxSize);

    const std::string value = below(2) ? Values[below(Values.size())] : std::to_string(below(100));
    text.replace(start, text.find_first_not_of("-0123456789", start) - start, value);
    // The buffer holds maxSize bytes, so longer text is cut before the copy.
    text.resize(std::min(text.size(), maxSize));
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the rest.
    static Sandbox sandbox;
    const std::string fault = FaultOfForeignSave({reinterpret_cast<const char*>(data), size});
    if (!fault.empty()) throw std::logic_error(fault);
    if (const auto errors = sandbox.TakeErrors(); !errors.empty()) throw std::logic_error(errors.front());
    return 0;
}
