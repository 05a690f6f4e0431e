/*
 * Reads the system clock and returns the current time cut to whole milliseconds.
 */
#include "backend/service/Settings.h"

#include <chrono>

DateTime backend::SystemTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}
