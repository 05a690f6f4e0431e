#pragma once

/// Makes the game's components known to the layouts. Call it once, before the first stage is made.
void RegisterQmlTypes();

/// Builds the base scene in the running engine and registers the other scenes. The first frame does the rest.
void StartGame();
