/*
 * Runs Load on Call_Scene_Load: the new scene is loaded beside the old one, the old one is
 * unloaded, and Event_Scene_Loaded follows, whether or not a root object was found.
 */
#include "frame/scene/SceneController.h"

#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Wait.h"

void SceneController::AddMessageListener() {
    AddListener<MessageID::Call_Scene_Load>([this](const std::string& sceneName) { Run(Load(sceneName)); });
}

// Takes the name by value, since the coroutine outlives the message's reference.
Task<> SceneController::Load(std::string sceneName) {
    Scenes& scenes = Scenes::Instance();
    co_await NextFrame();
    co_await scenes.LoadAdditive(sceneName);
    if (_currentScene) {
        _currentScene->SetActive(false);
        co_await scenes.Unload(_currentScene->Name);
    }
    co_await NextFrame();

    _currentScene = scenes.FindRoot(sceneName);
    if (_currentScene) {
        scenes.SetActive(sceneName);
    } else {
        Log::Error("Load Scene : NULL !!! [" + sceneName + "]");
    }
    SendMessage<MessageID::Event_Scene_Loaded>(sceneName);
}
