#pragma once

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include <fmt/format.h>

inline void PrintFigure(std::string_view figure, double value, std::string_view unit) {
    fmt::print("{} {:.2f} {}\n", figure, value, unit);
}

/// Wall-clock seconds that one call of `work` takes.
template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The sample below which `share` (0 to 1) of the samples lie.
inline double Percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples.at(std::min(samples.size() - 1, static_cast<size_t>(share * static_cast<double>(samples.size()))));
}

/// Seconds a call of `work` takes: the median of several batches, as machines are noisy.
template <class Work>
double SecondsPerCall(int callsPerBatch, Work&& work) {
    constexpr int Batches = 9;
    std::vector<double> batches;
    for (int batch = 0; batch < Batches; ++batch) {
        batches.push_back(SecondsOf([&] {
            for (int call = 0; call < callsPerBatch; ++call) work();
        }));
    }
    return Percentile(batches, 0.5) / callsPerBatch;
}
