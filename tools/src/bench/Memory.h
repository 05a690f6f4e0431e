/*
 * Converts the resident page count, the second field of statm, to mebibytes.
 */
#pragma once

#include <unistd.h>
#include <fstream>

inline double ResidentMegabytes() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}
