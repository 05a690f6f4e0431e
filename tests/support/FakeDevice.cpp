/*
 * Implements the parts of the fake device that need more than a line: the temporary folder, which
 * lives as long as its object, random numbers that a test can queue, and bounded histories of
 * sounds and events.
 */
#include "support/FakeDevice.h"

#include <cstdlib>
#include <stdexcept>

namespace {

template <class T>
T TakeFirst(std::deque<T>& queue) {
    const T first = queue.front();
    queue.pop_front();
    return first;
}

/// Keeps hours of simulated play from growing the process.
template <class T>
void Remember(std::vector<T>& history, T entry) {
    constexpr size_t Kept = 500;
    // Dropping the older half at 1000 entries keeps the latest 500 and makes the costly shift
    // rare.
    if (history.size() == 2 * Kept) history.erase(history.begin(), history.begin() + Kept);
    history.push_back(std::move(entry));
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the chosen name over the X's, so it needs a string of its own.
    std::string pattern = std::filesystem::temp_directory_path() / "tireless-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

int FakeRandom::NextInt(int min, int max) {
    ++draws;
    return ints.empty() ? seeded.NextInt(min, max) : TakeFirst(ints);
}

float FakeRandom::NextFloat() {
    ++draws;
    return floats.empty() ? seeded.NextFloat() : TakeFirst(floats);
}

void FakeSound::PlayEffect(std::string_view clip) { Remember(effects, std::string(clip)); }

void FakeAnalytics::Record(std::string_view event, const Parameters& parameters) {
    Remember(events, {std::string(event), parameters});
}
