/*
 * Checks which effects and music reach the fake sound device, and at what volume. The
 * AudioController takes its orders from the bus and its first volumes from the stored settings, so
 * those must be written before it is added.
 */
#include "frame/audio/AudioController.h"
#include "frame/settings/SettingManager.h"
#include "support/EngineTest.h"

namespace {

using enum MessageID;

class Audio : public EngineTest {
protected:
    BusClient bus;
    FakeSound& sound = device.sound;
};

TEST_F(Audio, TenEffectsSoundAtOnceAlsoWhilePausedOrMuted) {
    Add<AudioController>();
    Time::SetTimeScale(0);
    bus.SendMessage<Call_SleepMode_On>();
    bus.SendMessage<Call_Audio_SFX>("unknown");
    for (int hit = 0; hit < 11; ++hit) bus.SendMessage<Call_Audio_SFX_Hit>();
    EXPECT_TRUE(sound.mute);
    // The unknown clip took none of the ten places, and the eleventh hit was dropped rather than
    // queued.
    EXPECT_EQ(sound.effects.size(), 10u);
    EXPECT_EQ(std::set(sound.effects.begin(), sound.effects.end()),
              (std::set<std::string>{"SFX_Hit1", "SFX_Hit2", "SFX_Hit3"}));

    bus.SendMessage<Call_SleepMode_Off>();
    // The places stay taken until the clips have run out. The time scale is still zero, so this is
    // measured in unscaled time.
    Advance(sound.clipSeconds - 0.1);
    bus.SendMessage<Call_Audio_SFX>("SFX_Click");
    EXPECT_EQ(sound.effects.size(), 10u);
    Advance(0.2);
    bus.SendMessage<Call_Audio_SFX>("SFX_Click");
    EXPECT_EQ(sound.effects.back(), "SFX_Click");
    EXPECT_FALSE(sound.mute);
}

TEST_F(Audio, StoredVolumesApplyFromTheStartAndZeroStopsOnlyEffects) {
    SettingManager::SetBGMVolume(0.5f);
    SettingManager::SetSFXVolume(0.25f);
    Add<AudioController>();
    EXPECT_EQ(sound.musicVolume, 0.5f);
    EXPECT_EQ(sound.effectsVolume, 0.25f);

    bus.SendMessage<Event_Audio_BGMVolume>(0.75f);
    // At volume zero an effect is not started at all, while music plays on.
    bus.SendMessage<Event_Audio_SFXVolume>(0);
    bus.SendMessage<Call_Audio_SFX>("SFX_Click");
    bus.SendMessage<Call_Audio_BGM>();
    EXPECT_TRUE(sound.effects.empty());
    EXPECT_EQ(sound.music.size(), 1u);
    EXPECT_EQ(sound.musicVolume, 0.75f);
}

}  // namespace
