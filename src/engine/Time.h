#pragma once

#include <cstdint>

/// Game time follows the time scale and stands still at 0; real time does not.
enum class TimeBase { Game, Real };

/// All times are in seconds.
namespace Time {

float DeltaTime();
float UnscaledDeltaTime();
double Now(TimeBase base = TimeBase::Game);
int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

/// The engine calls this as each frame begins.
void Advance(float realSeconds);

}  // namespace Time
