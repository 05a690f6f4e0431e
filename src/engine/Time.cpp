/*
 * Keeps the engine's clocks in one shared Clocks, which Advance moves forward and the other
 * functions read or adjust. A new scale or step limit therefore shows in the steps only from the
 * next Advance on.
 */
#include "engine/Time.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"

namespace {

struct Clocks {
    float scale = 1;
    float stepLimit = std::numeric_limits<float>::infinity();
    float wholeStep = 0;
    float gameStep = 0;
    float realStep = 0;
    double game = 0;
    double real = 0;
    int64_t frame = 0;
};

Clocks& State() { return Engine::Service<Clocks>(); }

}  // namespace

float Time::DeltaTime() { return State().gameStep; }
float Time::WholeDeltaTime() { return State().wholeStep; }
float Time::UnscaledDeltaTime() { return State().realStep; }
double Time::Now(TimeBase base) { return base == TimeBase::Game ? State().game : State().real; }
int64_t Time::FrameCount() { return State().frame; }
float Time::TimeScale() { return State().scale; }
void Time::SetTimeScale(float scale) { State().scale = scale; }
void Time::SetGameStepLimit(float seconds) { State().stepLimit = seconds; }

void Time::Advance(float realSeconds) {
    Clocks& clocks = State();
    clocks.realStep = realSeconds;
    clocks.wholeStep = realSeconds * clocks.scale;
    // At scale 2 with a limit of 0.05, a real step of 0.1 gives a whole step of 0.2 and a game
    // step of 0.05.
    clocks.gameStep = std::min(clocks.wholeStep, clocks.stepLimit);
    clocks.real += clocks.realStep;
    clocks.game += clocks.gameStep;
    ++clocks.frame;
}
