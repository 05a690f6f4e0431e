#pragma once

class PlayFabController;
class SceneObject;

namespace backend {
class Connection;
}

/// Adds the backend, shop, notice, shortcut, chat and advert controllers under `base`, each on an object of its own.
/// Add the UserController first: they keep its record, and must hear a message after it has acted on it.
/// The connection must outlive the engine.
PlayFabController& AddOnlineServices(SceneObject& base, backend::Connection& connection);
