#pragma once

#include <cstdint>

/// Game time follows the time scale and stands still at 0; real time does not.
enum class TimeBase { Game, Real };

/// All times are in seconds.
namespace Time {

/// The frame's game time: its scaled length, cut to the step limit while one is set.
float DeltaTime();
/// The frame's whole scaled length, for what must keep pace with the player's own clock.
float WholeDeltaTime();
float UnscaledDeltaTime();
double Now(TimeBase base = TimeBase::Game);
int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

/// While it is set, a frame advances game time by at most `seconds`, so that a device too slow for the frame rate plays
/// slower rather than in leaps; real time keeps its whole length. Infinity lifts it.
void SetGameStepLimit(float seconds);

/// The engine calls this as each frame begins.
void Advance(float realSeconds);

}  // namespace Time
