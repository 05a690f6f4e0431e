#pragma once

/// The keys that the developer tools listen to. The game itself is played by touch.
class Keyboard {
public:
    enum class Key { A, Q, Space };

    virtual ~Keyboard() = default;
    virtual bool IsHeld(Key key) const = 0;
    /// True only in the frame in which the key went down.
    virtual bool WentDown(Key key) const = 0;
};
