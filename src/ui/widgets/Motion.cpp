/*
 * Moves decoration over time: a clock that announces itself at each polish, a tween on showing,
 * and an image turned in steps.
 */
#include "ui/widgets/Motion.h"

#include <cmath>

#include "engine/Time.h"
#include "ui/base/Tweens.h"

void Ticker::OnEnable() {
    _time = 0;
    polish();
}

void Ticker::Update() {
    if (_limit > 0 && _time >= _limit) return;
    _time += _realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Landing exactly on the limit lets the check above end the polishing from the next update on.
    if (_limit > 0) _time = std::min(_time, _limit);
    polish();
}

void ScaleIn::OnEnable() {
    KillTweens(this);
    setScale(0.7);
    ScaleTo(this, 1, 0.16f).SetEase(Ease::OutBack).SetRealtime();
}

void LoadingScript::Start() { _startTime = Time::Now(); }

void LoadingScript::Update() {
    if (Time::Now() - _startTime < _timeStep) return;
    _image->setRotation(std::fmod(_image->rotation() + _oneStepAngle, 360));
    _startTime = Time::Now();
}
