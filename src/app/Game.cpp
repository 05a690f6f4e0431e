/*
 * Wires the game together at startup: the types for the layouts, the builders of the scenes and
 * the controllers of the base scene. StartGame registers each content scene as a builder that
 * Scenes holds by name, and then builds the controllers at once under the base scene. The backend
 * connection passes by reference through BuildBaseScene to the online services, so it has to
 * outlive them.
 */
#include "app/Game.h"

#include "battle/BattleWorld.h"
#include "engine/Scenes.h"
#include "frame/audio/AudioController.h"
#include "frame/define/ConstantSets.h"
#include "frame/scene/GameInit.h"
#include "frame/scene/SceneController.h"
#include "frame/settings/SettingController.h"
#include "frame/time/GameEventController.h"
#include "frame/time/OfflineRewardController.h"
#include "frame/time/TimeController.h"
#include "online/OnlineServices.h"
#include "online/title/TitleBackground.h"
#include "player/UserController.h"
#include "ui/base/MemoryKeeper.h"
#include "ui/base/UICanvas.h"

void RegisterQmlTypes_ui();
void RegisterQmlTypes_title();
void RegisterQmlTypes_growth();
void RegisterQmlTypes_content();

namespace {

/// Each on an object of its own, since some switch theirs off.
template <class Controller, class... Arguments>
void Add(SceneObject& root, std::string name, Arguments&&... arguments) {
    root.AddChild(std::move(name)).AddComponent<Controller>(std::forward<Arguments>(arguments)...);
}

/// The order here is the order in which the controllers hear each message.
void BuildBaseScene(SceneObject& root, backend::Connection& connection) {
    Add<GameInit>(root, "GameInit");
    Add<SceneController>(root, "SceneController");
    Add<SettingController>(root, "SettingController");
    Add<AudioController>(root, "AudioController");
    Add<UserController>(root, "UserController");
    Add<TimeController>(root, "TimeController", &Data_User::InboxCount);
    Add<OfflineRewardController>(root, "OfflineRewardController");
    Add<GameEventController>(root, "GameEventController");
    AddOnlineServices(root, connection);
    Add<MemoryKeeper>(root, "MemoryKeeper");
}

/// A content scene is one root object of its name: its 3D world, then the layout of the same name.
void RegisterScene(const std::string& name, Builder buildWorld) {
    // Name and builder are captured by value, because the lambda outlives this call and runs when
    // the scene is made.
    Scenes::Instance().Register(name, [name, buildWorld](SceneObject& scene) {
        SceneObject& root = scene.AddChild(name);
        buildWorld(root);
        Add<UICanvas>(root, "Canvas", name);
    });
}

}  // namespace

void RegisterQmlTypes() {
    RegisterQmlTypes_ui();
    RegisterQmlTypes_title();
    RegisterQmlTypes_growth();
    RegisterQmlTypes_content();
}

void StartGame(backend::Connection& connection) {
    RegisterBattleAssets();
    // The logo has no 3D world, so its builder does nothing and the scene is a root with its
    // canvas.
    RegisterScene(Name_Scene::Logo, [](SceneObject&) {});
    RegisterScene(Name_Scene::Title, TitleBackground::Build);
    RegisterScene(Name_Scene::Battle, BuildBattleWorld);

    // The root starts inactive and is switched on after the last controller is in place, so none
    // of them starts before its neighbours exist.
    SceneObject& root = Scenes::Instance().Base().AddChild("Controllers", false);
    BuildBaseScene(root, connection);
    root.SetActive(true);
}
