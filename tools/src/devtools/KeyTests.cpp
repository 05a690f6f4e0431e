/*
 * While a scene runs, these components poll a key in Update and either float a short-lived random
 * number in the active scene or make a target hop.
 */
#include "devtools/KeyTests.h"

#include "engine/Drawables.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Tween.h"

void TestFont::Update() {
    constexpr int NumberLimit = 1000;
    if (!_keyboard.WentDown(Keyboard::Key::Q)) return;

    // The number hangs from the scene, not from this object, so it does not follow later moves.
    SceneObject& number = Scenes::Instance().Active().AddChild("TestFont");
    number.SetPosition(Object().Position());
    auto& text = number.AddComponent<FloatingText>();
    text.Style = _style;
    text.Text = std::to_string(Random::Range(0, NumberLimit));
    Tween::DelayedCall(number, FloatingText::LifeSeconds, [&number] { number.Destroy(); });
}

void TestJump::Update() {
    constexpr Vec3 Goal{0, 0, 2};
    constexpr float Height = 3;
    constexpr int Hops = 2;
    constexpr float Seconds = 0.5f;
    if (_target && _keyboard.WentDown(Keyboard::Key::A)) Tween::Jump(*_target, Goal, Height, Hops, Seconds);
}
