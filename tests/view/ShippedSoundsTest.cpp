/*
 * Reads shipped WAV files as 16-bit samples and checks that they are loud enough, stay below full
 * scale, and that the theme is long and repeats smoothly.
 */
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/ShippedFiles.h"

namespace {

// Reads the fields at fixed offsets, which holds for a file with a plain 44-byte header directly
// followed by its samples.
struct Clip {
    explicit Clip(const std::string& name) {
        constexpr size_t ChannelsAt = 22, RateAt = 24, SamplesAt = 44;
        const std::string bytes = ReadFile(ShippedFile("sounds/" + name + ".wav")).value();
        std::memcpy(&channels, &bytes.at(ChannelsAt), sizeof channels);
        std::memcpy(&rate, &bytes.at(RateAt), sizeof rate);
        samples.resize((bytes.size() - SamplesAt) / 2);
        std::memcpy(samples.data(), &bytes.at(SamplesAt), samples.size() * 2);
    }

    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
};

TEST(ShippedSounds, AreAudibleAndDoNotClip) {
    for (const char* name : {"BGM", "SFX_Click", "SFX_LevelUp", "SFX_Gacha", "SFX_Hit1", "SFX_Hit2", "SFX_Hit3"}) {
        // For a range, minmax returns copies, so the temporary Clip may go.
        const auto [low, high] = std::ranges::minmax(Clip(name).samples);
        const int peak = std::max<int>(high, -low);
        EXPECT_GT(peak, 4000) << name;
        EXPECT_LT(peak, 30000) << name;
    }
}

TEST(ShippedSounds, TheThemeIsLongAndLoopsWithoutAClick) {
    const Clip theme("BGM");
    // Samples of the channels alternate, so a step of one channel count stays within the same
    // channel.
    const size_t count = theme.samples.size(), step = theme.channels;
    EXPECT_GE(count / step / theme.rate, 45u);

    // The step over the seam is no larger than the steps that lead up to it.
    const auto stepFrom = [&](size_t index) {
        // The remainder wraps the last frame round to the first: index count - step is compared
        // with sample 0.
        return std::abs(theme.samples[(index + step) % count] - theme.samples[index]);
    };
    int usual = 0;
    for (size_t index = count - 500; index < count - step; ++index) usual = std::max(usual, stepFrom(index));
    for (size_t index = count - step; index < count; ++index) EXPECT_LE(stepFrom(index), usual);
}

}  // namespace
