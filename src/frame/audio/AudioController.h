#pragma once

#include <string>

#include "frame/bus/MessageListener.h"

/// Plays the music and the effects that other components ask for by clip name.
class AudioController : public MessageListener {
public:
    /// Requests beyond this many sounding effects are dropped.
    static constexpr int MaxSFXCount = 10;
    static constexpr const char* MusicClip = "BGM";

private:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void PlaySound(const std::string& audioName);
    void PlayHit();
    void SetSFXVolume(float volume);

    float _sfxVolume = 1;
    int _sfxCount = 0;
};
