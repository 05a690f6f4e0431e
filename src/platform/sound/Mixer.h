#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/Device.h"
#include "platform/sound/Wave.h"

/// Plays the clips "<folder>/<name>.wav" into one stereo stream. Only Render may be called from another thread.
class Mixer : public SoundOutput {
public:
    static constexpr int Channels = 2;
    /// The loudest sample written. Louder sums, such as a skill's hits all starting at once, are turned down to it at
    /// once and come back up over about a twentieth of a second, instead of being cut flat.
    static constexpr float Ceiling = 32'000;

    explicit Mixer(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void PlayMusic(std::string_view clip) override;
    void PlayEffect(std::string_view clip) override;
    float ClipSeconds(std::string_view clip) const override;
    void SetVolume(Channel channel, float volume) override;
    void SetMute(bool mute) override;

    /// Fills the buffer with the next interleaved samples.
    void Render(std::span<int16_t> output, int sampleRate);

private:
    /// Without a sound card no effect ever ends; the oldest then makes room.
    static constexpr size_t MaxEffects = 32;

    struct Voice {
        const Wave* wave = nullptr;
        bool loops = false;
        /// In frames of the wave.
        double position = 0;

        bool IsOver() const { return !wave || position >= static_cast<double>(wave->Frames()); }
        void AddTo(std::span<float> mix, int sampleRate, float volume);
    };

    /// Keeps every frame within the ceiling, with one gain for both channels.
    void Limit(std::span<float> mix, int sampleRate);
    /// Loads the clip on first use; null when there is none.
    const Wave* Find(std::string_view clip) const;

    std::filesystem::path _folder;
    mutable std::map<std::string, std::optional<Wave>, std::less<>> _clips;

    std::mutex _mutex;
    Voice _music;
    std::vector<Voice> _effects;
    float _musicVolume = 1;
    float _effectsVolume = 1;
    bool _mute = false;
    /// The limiter's gain, below 1 only after a sum above the ceiling. Touched by Render alone.
    float _gain = 1;
};
