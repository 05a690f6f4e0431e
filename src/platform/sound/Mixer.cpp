/*
 * Mixes one music voice and up to 32 effects into 16-bit stereo. The Play and Set methods change
 * voices and levels under _mutex; Render advances and sums the voices under the same lock, then
 * limits and rounds outside it. Clips are looked up before locking, so that reading a file does
 * not hold up Render. Voices point into _clips, which is sound because a map's entries do not move
 * and none is removed.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/ShippedFiles.h"

void Mixer::PlayMusic(std::string_view clip) {
    const Wave* wave = Find(clip);
    const std::lock_guard lock(_mutex);
    // Music starts from the beginning even if the same clip was playing; an unknown clip leaves
    // silence.
    _music = {.wave = wave, .loops = true};
}

void Mixer::PlayEffect(std::string_view clip) {
    const Wave* wave = Find(clip);
    const std::lock_guard lock(_mutex);
    if (_effects.size() == MaxEffects) _effects.erase(_effects.begin());
    _effects.push_back({.wave = wave});
}

float Mixer::ClipSeconds(std::string_view clip) const {
    const Wave* wave = Find(clip);
    return wave ? wave->Seconds() : 0;
}

void Mixer::SetVolume(Channel channel, float volume) {
    const std::lock_guard lock(_mutex);
    (channel == Channel::Music ? _musicVolume : _effectsVolume) = volume > 0 ? std::min(volume, 1.0f) : 0;
}

void Mixer::SetMute(bool mute) {
    const std::lock_guard lock(_mutex);
    _mute = mute;
}

void Mixer::Render(std::span<int16_t> output, int sampleRate) {
    std::vector<float> mix(output.size());
    {
        const std::lock_guard lock(_mutex);
        // Muted voices are still added, at volume 0, so that they move on and end as if heard.
        _music.AddTo(mix, sampleRate, _mute ? 0 : _musicVolume);
        for (Voice& effect : _effects) effect.AddTo(mix, sampleRate, _mute ? 0 : _effectsVolume);
        std::erase_if(_effects, [](const Voice& effect) { return effect.IsOver(); });
    }
    Limit(mix, sampleRate);
    std::transform(mix.begin(), mix.end(), output.begin(), [](float sample) {
        return static_cast<int16_t>(std::lround(std::clamp<float>(sample, INT16_MIN, INT16_MAX)));
    });
}

void Mixer::Limit(std::span<float> mix, int sampleRate) {
    constexpr float ReleaseSeconds = 0.05f;
    const float release = 1 - std::exp(-1 / (ReleaseSeconds * static_cast<float>(sampleRate)));
    for (size_t at = 0; at + Channels <= mix.size(); at += Channels) {
        const std::span frame = mix.subspan(at, Channels);
        // The projection only ranks the samples; the result keeps its sign, hence the abs below.
        const float peak = std::ranges::max(frame, {}, [](float sample) { return std::abs(sample); });
        // Recovery comes before the check, so that the raised gain cannot lift this frame over the
        // ceiling. A peak of 64,000 sets the gain to 0.5; after 0.05 s of quiet it is back at
        // about 0.82. The last thousandth is skipped, as the curve would never quite reach 1.
        _gain = _gain < 0.999f ? _gain + (1 - _gain) * release : 1;
        if (std::abs(peak) * _gain > Ceiling) _gain = Ceiling / std::abs(peak);
        for (float& sample : frame) sample *= _gain;
    }
}

void Mixer::Voice::AddTo(std::span<float> mix, int sampleRate, float volume) {
    if (IsOver()) return;
    const size_t frames = wave->Frames();
    // A wave of 22,050 Hz played at 44,100 Hz steps by 0.5; position 10.5 gives the mean of frames
    // 10 and 11.
    const double step = static_cast<double>(wave->sampleRate) / sampleRate;
    for (size_t at = 0; at + Channels <= mix.size() && !IsOver(); at += Channels) {
        const auto frame = static_cast<size_t>(position);
        // After the last frame a loop blends into its first, while an effect holds its last.
        const size_t next = frame + 1 < frames ? frame + 1 : loops ? 0 : frame;
        const auto fraction = static_cast<float>(position - static_cast<double>(frame));
        for (int channel = 0; channel < Channels; ++channel) {
            // The remainder sends a mono wave's one channel to both sides.
            const float from = wave->samples[frame * wave->channels + channel % wave->channels];
            const float to = wave->samples[next * wave->channels + channel % wave->channels];
            mix[at + channel] += volume * (from + (to - from) * fraction);
        }
        position += step;
        // Keeps the overshoot, so that the loop does not drift in time.
        if (loops && IsOver()) position = std::fmod(position, static_cast<double>(frames));
    }
}

const Wave* Mixer::Find(std::string_view clip) const {
    auto found = _clips.find(clip);
    if (found == _clips.end()) {
        const std::string name(clip);
        // A missing or unreadable clip is stored as empty too, so its file is tried only once.
        found = _clips.emplace(name, Wave::Parse(ReadFile(_folder / (name + ".wav")).value_or(""))).first;
    }
    return found->second ? &*found->second : nullptr;
}
