#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// The sound of a .wav file.
struct Wave {
    int sampleRate = 0;
    int channels = 0;
    /// The channels are interleaved.
    std::vector<int16_t> samples;

    /// Reads 16-bit mono or stereo PCM; none for anything else, or for a file without sound.
    static std::optional<Wave> Parse(std::string_view file);

    size_t Frames() const { return samples.size() / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }
};
