/*
 * Touches the animator's move flag only when running starts or stops, and sets the speed for each
 * attack.
 */
#include "battle/Gait.h"

#include <utility>

#include "engine/Animator.h"

void Gait::SetRunning(bool run) {
    if (std::exchange(_run, run) == run) return;
    _animator->Speed = _speed;
    _animator->SetBool(_moveAniName, run);
}

void Gait::Attack(const std::string& trigger, float speed) {
    // First, because it may reset the speed.
    SetRunning(false);
    _animator->Speed = speed;
    _animator->SetTrigger(trigger);
}
