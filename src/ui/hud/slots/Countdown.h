#pragma once

#include "engine/Tween.h"

class Gauge;
class Label;

/// Shows the fill and drains it evenly, in place of a countdown under way. The label reads the seconds left.
Tween RunCountdown(Gauge& fill, Label& secondsLeft, float seconds);
/// Stops it without completing, and leaves both empty.
void ClearCountdown(Gauge& fill, Label& secondsLeft);
