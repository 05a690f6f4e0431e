#pragma once

#include "devtools/Keyboard.h"
#include "engine/SceneObject.h"

/// Q shows a random damage number of the given style at this object.
class TestFont : public Component {
public:
    TestFont(const Keyboard& keyboard, int style) : _keyboard(keyboard), _style(style) {}

private:
    void Update() override;

    const Keyboard& _keyboard;
    int _style;
};

/// A makes the target hop to a fixed point.
class TestJump : public Component {
public:
    TestJump(const Keyboard& keyboard, Handle<SceneObject> target) : _keyboard(keyboard), _target(std::move(target)) {}

private:
    void Update() override;

    const Keyboard& _keyboard;
    Handle<SceneObject> _target;
};
