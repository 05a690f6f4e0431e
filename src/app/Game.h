#pragma once

namespace backend {
class Connection;
}

/// Makes the game's components known to the layouts. Call it once, before the first stage is made.
void RegisterQmlTypes();

/// Builds the base scene in the running engine and registers the other scenes. The first frame does the rest.
/// The connection must outlive the engine.
void StartGame(backend::Connection& connection);
