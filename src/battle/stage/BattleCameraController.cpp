/*
 * Keeps the camera's holder over the hero and derives the camera's field of view and screen area
 * from three things: the stage, the player's setting and whether a menu tab is open. The message
 * handlers store what changed and then call UpdateFov, which works out the final picture from the
 * stored values. Following moves this object, while shaking moves the camera object below it, so
 * the two don't disturb each other.
 */
#include "battle/stage/BattleCameraController.h"

#include <array>

#include "battle/StageKinds.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/Wait.h"
#include "frame/define/GameDefine.h"
#include "frame/settings/SettingManager.h"
#include "rules/Data_Stage.h"

using enum MessageID;

namespace {

constexpr std::array<float, 3> FovBySetting{45, 55, 30};
constexpr float MiniTapFov = 30;
constexpr float MiniTapViewportY = 0.6f;
constexpr float BossModeFov = 60;
constexpr float FovSeconds = 0.2f;
constexpr float ShakeRandomnessDegrees = 90;

}  // namespace

// The rectangle, local position and field of view found here are the resting values: UpdateFov and
// Shake go back to the first two, and the third holds until a setting arrives.
BattleCameraController::BattleCameraController(Camera& camera)
    : _camera(camera),
      _cameraBaseRect(camera.Rect),
      _originCameraLocalPos(camera.Object().LocalPosition),
      _cameraNormalFov(camera.FieldOfView),
      _cameraCurrentFov(camera.FieldOfView) {}

void BattleCameraController::AddMessageListener() {
    AddListener<Event_Battle_Ready>(&BattleCameraController::BattleReady);
    AddListener<Event_Battle_Reset>([this] { StartRoutine(Reset()); });
    AddListener<Call_Effect_ShakeCamera_Power1>([this] { Shake({.seconds = 0.05f, .strength = 0.1f, .vibrato = 1}); });
    AddListener<Call_Effect_ShakeCamera_Power2>([this] { Shake({.seconds = 0.1f, .strength = 0.5f, .vibrato = 2}); });
    AddListener<Call_Effect_ShakeCamera_Power3>([this] { Shake({.seconds = 0.1f, .strength = 1, .vibrato = 3}); });
    AddListener<Event_Battle_MainTap_Show>([this] { SetGameMode(false); });
    AddListener<Event_Battle_MainTap_Hide>([this] { SetGameMode(true); });
    AddListener<Call_SleepMode_On>([this] { _camera.Object().SetActive(false); });
    AddListener<Call_SleepMode_Off>([this] { _camera.Object().SetActive(true); });
    AddListener<Event_Battle_CameraFovChange>(&BattleCameraController::ChangeFov);
}

void BattleCameraController::OnApplicationFocus(bool focused) {
    if (focused) UpdateFov(false);
}

// Moves a share of the remaining distance each frame and leaves the height alone. If the product
// below is 0.1, a tenth of the way is covered; a long frame that gives 1.5 is cut to 1 and lands
// on the hero instead of passing it.
void BattleCameraController::Update() {
    if (!_currentCharacterTransform) return;
    const Vec3 position = Object().Position();
    const Vec3 hero = _currentCharacterTransform->Position();
    Object().SetPosition(
        Lerp(position, {hero.x, position.y, hero.z}, Clamp01(Time::DeltaTime() * GameDefine::CameraLerp)));
}

void BattleCameraController::BattleReady(const std::shared_ptr<Data_Stage>& stage) {
    const Type_Stage type = stage->StageType();
    _currentCharacterTransform = type == Type_Stage::Event ? EventCharacterTransform : NormalCharacterTransform;
    // Boss stages replace only the current value, so the player's own one is still there for the
    // next ordinary stage.
    _cameraCurrentFov = IsBossMode(type) ? BossModeFov : _cameraNormalFov;
    UpdateFov(false);
}

// By the next frame the hero of the new stage is chosen and placed.
Task<> BattleCameraController::Reset() {
    co_await NextFrame();
    // Jumps instead of gliding, and takes over the hero's height too, which Update then keeps.
    if (_currentCharacterTransform) Object().SetPosition(_currentCharacterTransform->Position());
}

void BattleCameraController::SetGameMode(bool gameMode) {
    _gameMode = gameMode;
    UpdateFov(false);
}

void BattleCameraController::ChangeFov(int index) {
    // Index 1 selects 55; an index outside 0 to 2 keeps the previous setting.
    if (index >= 0 && index < std::ssize(FovBySetting)) _cameraNormalFov = FovBySetting[index];
    _cameraCurrentFov = _cameraNormalFov;
    UpdateFov(true);
}

void BattleCameraController::UpdateFov(bool ani) {
    // A fade still running would go on writing the field of view over the value set below.
    Tween::KillAll(_camera);
    _camera.Rect = _cameraBaseRect;
    if (!_gameMode) _camera.Rect.y = MiniTapViewportY;

    const float target = _gameMode ? _cameraCurrentFov : MiniTapFov;
    const auto set = [this](float fov) { _camera.FieldOfView = fov; };
    if (!ani) return set(target);
    Tween::Value(_camera, _camera.FieldOfView, target, FovSeconds, set);
}

void BattleCameraController::Shake(Jolt jolt) {
    if (!SettingManager::CameraShake()) return;
    SceneObject& camera = _camera.Object();
    // A shake cut off midway leaves the camera off its place. Without the return to the resting
    // position, the next shake would start from there and the offsets could add up.
    Tween::KillAll(camera);
    camera.LocalPosition = _originCameraLocalPos;
    Tween::Shake(camera, jolt.seconds, jolt.strength, jolt.vibrato, ShakeRandomnessDegrees);
}
