/*
 * Runs the logo's progress from 0 to 1 in 1.6 seconds, then asks the store about an update and
 * either starts it and quits or loads the title scene.
 */
#include "online/title/LogoScene.h"

#include <fmt/format.h>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "frame/Analytics.h"
#include "frame/bus/MessageManager.h"
#include "frame/define/ConstantSets.h"
#include "online/device/StoreUpdate.h"

void LogoScene::NextScene() {
    Analytics::Login("Logo");
    Analytics::ProgressionComplete("Scene1");
    Run(CheckForUpdate());
}

void LogoScene::Start() {
    constexpr float Seconds = 1.6f;
    Tween::Progress(*this, Seconds, [this](float t) { Write_progress(t); }).SetEase(Ease::Linear).OnComplete([this] {
        NextScene();
    });
}

Task<> LogoScene::CheckForUpdate() {
    const auto availability = co_await StoreUpdate::GetUpdateInfo();
    if (availability) Log::Info(fmt::format("CheckForUpdate >> {}", StoreUpdate::Name(*availability)));
    // An empty availability compares unequal here, so a check without a result still goes on to
    // the title.
    if (availability == StoreUpdate::Availability::UpdateAvailable) {
        co_await StoreUpdate::StartImmediateUpdate();
        Device::Current().system.Quit();
        // Keeps the title from being loaded after the quit request.
        co_return;
    }
    MessageManager::SendMessage<MessageID::Call_Scene_Load>(std::string(Name_Scene::Title));
}
