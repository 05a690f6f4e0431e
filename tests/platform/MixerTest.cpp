/*
 * Writes tiny WAV files to a temporary folder, plays them through the mixer and compares the
 * rendered samples one by one. The low rate and small values let each expected number be worked
 * out by hand. Position and gain carry over from one render to the next, so the order and length
 * of the renders matter.
 */
#include "platform/sound/Mixer.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/FakeDevice.h"

namespace {

using Samples = std::vector<int16_t>;

class MixerTest : public testing::Test {
protected:
    static constexpr int Rate = 100;

    // The RIFF size leaves out the first eight bytes: two samples are 4 bytes of data, the field
    // holds 40 and the file has 48. Numbers are copied as they lie in memory, so their types must
    // have the exact width and the machine must be little-endian.
    static std::string MonoWave(const Samples& samples) {
        const auto bytes = [](auto number) {
            return std::string(reinterpret_cast<const char*>(&number), sizeof number);
        };
        std::string data;
        for (const int16_t sample : samples) data += bytes(sample);
        const auto size = static_cast<int32_t>(data.size());
        return "RIFF" + bytes(36 + size) + "WAVEfmt " + bytes(16) + bytes(int16_t{1}) + bytes(int16_t{1}) +
               bytes(Rate) + bytes(2 * Rate) + bytes(int16_t{2}) + bytes(int16_t{16}) + "data" + bytes(size) + data;
    }
    void AddClip(const std::string& name, const Samples& samples) {
        std::ofstream(folder.Path() / (name + ".wav"), std::ios::binary) << MonoWave(samples);
    }
    Samples RenderRight(size_t frames, int rate = Rate) {
        Samples stereo(frames * Mixer::Channels), right;
        mixer.Render(stereo, rate);
        // Samples alternate between the channels, so the right one starts at index 1.
        for (size_t at = 1; at < stereo.size(); at += Mixer::Channels) right.push_back(stereo[at]);
        return right;
    }

    TemporaryFolder folder;
    Mixer mixer{folder.Path()};
};

TEST_F(MixerTest, MusicLoopsUnderOverlappingEffects) {
    AddClip("Music", {2, 4, 6});
    AddClip("Hit", {20'000, 100});
    mixer.PlayMusic("Music");
    mixer.SetVolume(SoundOutput::Channel::Music, 0.5f);
    mixer.PlayEffect("Hit");
    // Half of the music's 2, plus 20,000 from the effect.
    EXPECT_EQ(RenderRight(1), Samples{20'001});
    mixer.PlayEffect("Hit");
    mixer.PlayEffect("Hit");
    mixer.PlayEffect("Unknown");
    // 40,102 is turned down to the ceiling rather than cut flat, and what follows is turned down less and less.
    const Samples loud = RenderRight(4);
    EXPECT_EQ(loud[0], Mixer::Ceiling);
    EXPECT_GT(loud[1], 203 * Mixer::Ceiling / 40'102);
    EXPECT_LT(loud[1], 203);
    EXPECT_LE(loud[2], 1);

    RenderRight(66 * 3);  // whole loops of the music, long enough for the gain to come back
    mixer.SetMute(true);
    EXPECT_EQ(RenderRight(1), Samples{0});
    mixer.SetMute(false);
    mixer.SetVolume(SoundOutput::Channel::Music, 1);
    // The music went on while muted and is back at its start. At twice the rate each second value
    // lies halfway between neighbours, also across the loop: 6 and 2 give 4.
    EXPECT_EQ(RenderRight(7, 2 * Rate), (Samples{2, 3, 4, 5, 6, 4, 2}));
}

TEST_F(MixerTest, ACutOrMissingFileIsShorterOrSilent) {
    AddClip("Clip", Samples(Rate / 2));
    EXPECT_EQ(mixer.ClipSeconds("Clip"), 0.5f);
    EXPECT_EQ(mixer.ClipSeconds("Unknown"), 0);
    const std::string file = MonoWave({1, 2});
    for (size_t size = 0; size < file.size(); ++size) {
        const auto wave = Wave::Parse(file.substr(0, size));
        // The header takes 44 of the 48 bytes, so 46 or 47 bytes still hold one whole sample and
        // anything shorter holds none.
        EXPECT_EQ(wave ? wave->Frames() : 0, size + 2 >= file.size() ? 1u : 0u) << size;
    }
}

}  // namespace
