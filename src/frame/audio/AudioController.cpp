/*
 * Turns bus messages into calls on the device's sound output. Waking applies the stored volumes
 * before the handlers are registered; later volume messages go through the same setters. The
 * effect count is shared by all effect requests and limits how many sound at once.
 */
#include "frame/audio/AudioController.h"

#include <fmt/format.h>

#include "engine/Device.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "frame/settings/SettingManager.h"

namespace {

SoundOutput& Sound() { return Device::Current().sound; }

void SetBGMVolume(float volume) { Sound().SetVolume(SoundOutput::Channel::Music, volume); }

}  // namespace

void AudioController::AwakeImpl() {
    SetBGMVolume(SettingManager::BGM_Volume());
    SetSFXVolume(SettingManager::SFX_Volume());
}

void AudioController::AddMessageListener() {
    AddListener<MessageID::Call_Audio_BGM>([] { Sound().PlayMusic(MusicClip); });
    AddListener<MessageID::Call_Audio_SFX>(&AudioController::PlaySound);
    AddListener<MessageID::Call_Audio_SFX_Hit>(&AudioController::PlayHit);
    // Muting leaves _sfxVolume as it is, so effects requested meanwhile are still started and
    // counted.
    AddListener<MessageID::Call_SleepMode_On>([] { Sound().SetMute(true); });
    AddListener<MessageID::Call_SleepMode_Off>([] { Sound().SetMute(false); });
    AddListener<MessageID::Event_Audio_BGMVolume>(SetBGMVolume);
    AddListener<MessageID::Event_Audio_SFXVolume>(&AudioController::SetSFXVolume);
}

void AudioController::PlaySound(const std::string& audioName) {
    // At volume 0 an effect is not started at all and takes up no place in the count.
    if (_sfxVolume == 0 || _sfxCount >= MaxSFXCount) return;
    const float seconds = Sound().ClipSeconds(audioName);
    if (seconds == 0) return;

    Sound().PlayEffect(audioName);
    ++_sfxCount;
    // The place is given back after the clip's length in real time, since a pause of game time
    // would otherwise hold it. The tween belongs to this controller, so the callback does not run
    // once it is destroyed.
    Tween::DelayedCall(*this, seconds, [this] { --_sfxCount; }).SetRealtime();
}

void AudioController::PlayHit() {
    constexpr int HitClips = 3;
    PlaySound(fmt::format("SFX_Hit{}", Random::Range(1, HitClips + 1)));
}

void AudioController::SetSFXVolume(float volume) {
    _sfxVolume = volume;
    Sound().SetVolume(SoundOutput::Channel::Effects, volume);
}
