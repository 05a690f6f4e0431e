/*
 * Takes the current UTC time as the server time, sets up the screen and loads the texts, then runs
 * a task that sends Call_Scene_Load a frame later, which SceneController answers by loading the
 * logo scene.
 */
#include "frame/scene/GameInit.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Wait.h"
#include "frame/Analytics.h"
#include "frame/GameUtil.h"
#include "frame/bus/MessageManager.h"
#include "frame/define/ConstantSets.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/TextManager.h"

void GameInit::Awake() {
    Analytics::EnableCollection();
    GameUtil::SetServerTime(UtcNow());
    Screen& screen = Device::Current().screen;
    screen.SetRunInBackground(false);
    screen.SetMultiTouch(false);
    screen.SetNeverSleep(true);
    Log::Info("version:" + AppSettings::Version());
}

void GameInit::Start() {
    // GetText gives empty strings until the texts are loaded, so this precedes the request for a
    // scene.
    TextManager::Init();
    // No platform of ours asks for tracking consent first.
    Analytics::StartSession();
    Run(OpenLogo());
}

Task<> GameInit::OpenLogo() {
    co_await NextFrame();
    MessageManager::SendMessage<MessageID::Call_Scene_Load>(Name_Scene::Logo);
}
