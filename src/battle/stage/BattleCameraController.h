#pragma once

#include "engine/Drawables.h"
#include "frame/bus/MessageListener.h"

/// Carries the battle camera over the hero. The camera hangs below this object, and shakes in its own place there.
class BattleCameraController : public MessageListener {
public:
    explicit BattleCameraController(Camera& camera);

    // Set in the scene.
    Handle<SceneObject> NormalCharacterTransform;
    Handle<SceneObject> EventCharacterTransform;

    /// `index` is the player's camera setting.
    void ChangeFov(int index);
    void UpdateFov(bool ani);

protected:
    void AddMessageListener() override;
    void OnApplicationFocus(bool focused) override;

private:
    struct Jolt {
        float seconds;
        float strength;
        int vibrato;
    };

    void Update() override;
    void BattleReady(const std::shared_ptr<Data_Stage>& stage);
    Task<> Reset();
    void SetGameMode(bool gameMode);
    void Shake(Jolt jolt);

    Camera& _camera;
    const Viewport _cameraBaseRect;
    const Vec3 _originCameraLocalPos;
    Handle<SceneObject> _currentCharacterTransform;
    float _cameraNormalFov;
    float _cameraCurrentFov;
    /// False while a menu tab covers the lower part of the screen.
    bool _gameMode = true;
};
