#pragma once

#include <string>

#include "engine/SceneObject.h"
#include "frame/bus/MessageListener.h"

/// Swaps the content scene on Call_Scene_Load. Each content scene has one root object, named like the scene.
class SceneController : public MessageListener {
private:
    void AddMessageListener() override;
    Task<> Load(std::string sceneName);

    Handle<SceneObject> _currentScene;
};
