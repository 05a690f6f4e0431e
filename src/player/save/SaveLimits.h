#pragma once

struct Data_Save;

/// Replaces the values that no game can produce, so that a damaged or forged save is safe to build a player from.
/// The lists must have been padded.
void ApplySaveLimits(Data_Save& save);
