/*
 * Declares the game's Clock on top of the system's time and time zone.
 */
#pragma once

#include "engine/Device.h"

class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    int UtcOffsetSeconds(DateTime instant) const override;
};
