/*
 * Eases a camera after an object each frame, and fits a camera's viewport to the screen's shape
 * once, on waking.
 */
#include "frame/motion/CameraHelpers.h"

#include "engine/Drawables.h"
#include "engine/Numbers.h"

void CameraMovement::Update() {
    constexpr double SwayRadiansPerSecond = 0.25;
    constexpr float FollowRate = 5;
    constexpr Vec3 Offset{-10, 20, 15};
    constexpr Vec3 Angles{30, 155, 0};
    constexpr Vec3 SwayAngles{3, 0, 3};
    if (!_followed) return;

    // Real time keeps the sway independent of game time. One full swing takes 2π / 0.25, about 25
    // seconds.
    const auto sway = static_cast<float>(std::sin(Time::Now(TimeBase::Real) * SwayRadiansPerSecond));
    const Vec3 followed = _followed->Position();
    // The height comes from the sway alone, so the camera aims for 19 to 21 however high the
    // object is.
    const Vec3 target = Vec3{followed.x, sway, followed.z} + Offset;
    SceneObject& camera = Object();
    // The clamp keeps a long frame from overshooting: 0.3 s would give a factor of 1.5.
    camera.SetPosition(Lerp(camera.Position(), target, Clamp01(Time::DeltaTime() * FollowRate)));
    camera.SetRotation(Quat::Lerp(camera.Rotation(), Quat::Euler(Angles + SwayAngles * sway), Time::DeltaTime()));
}

void CameraResolution::Awake() {
    constexpr float FrameAspect = 9.0f / 16;
    const ScreenSize screen = Device::Current().screen.Size();
    Camera* camera = Object().GetComponent<Camera>();
    if (!camera || screen.width <= 0 || screen.height <= 0) return;

    // Below 1 the screen is narrower than 9:16. 1080x2400 gives 0.45 / 0.5625 = 0.8: the height
    // becomes 0.8 and y 0.1.
    const float share = static_cast<float>(screen.width) / static_cast<float>(screen.height) / FrameAspect;
    Viewport& rect = camera->Rect;
    if (share < 1) {
        rect.height = share;
        rect.y = (1 - rect.height) / 2;
    } else {
        rect.width = 1 / share;
        rect.x = (1 - rect.width) / 2;
    }
}
