#pragma once

#include <string>

class Animator;

/// Switches a monster's or a pet's animator between standing, running and attacking.
class Gait {
public:
    Gait() = default;
    Gait(Animator& animator, std::string moveAniName, float speed)
        : _animator(&animator), _moveAniName(std::move(moveAniName)), _speed(speed) {}

    void SetRunning(bool run);
    void Attack(const std::string& trigger, float speed);

private:
    Animator* _animator = nullptr;
    std::string _moveAniName;
    float _speed = 1;
    bool _run = false;
};
