/*
 * Finds a component's button and routes its callbacks: a plain button acts through OnClick, a held
 * one through OnPointDown, Update and OnPointUp. componentComplete must settle _button before
 * AwakeImpl, which dereferences it. During a hold Update counts down and fires the repeats, and
 * OnPointUp fires the single action of a tap.
 */
#include "ui/base/UIBaseButton.h"

#include "engine/Time.h"
#include "frame/define/GameDefine.h"

void UIBaseButton::OnClick() {
    PlayClickSound();
    OnClickImpl();
}

void UIBaseButton::SetButtonInteractable(bool enable) {
    _button->SetInteractable(enable);
    ::SetActive(_disabledMark, !enable);
}

void UIBaseButton::SetButtonActive(bool active) { ::SetActive(_button->Face(), active); }

void UIBaseButton::ResetButton() { _button->OnClicked = nullptr; }

void UIBaseButton::componentComplete() {
    for (Button* button : FindAll<Button>(this)) {
        if (!_button && FindAbove<UIBaseButton>(button) == this) _button = button;
    }
    if (!_button) _button = Button::Cover(*this);
    // The base call can wake the component at once when its parent is already alive, so _button
    // has to be set before it.
    UIBase::componentComplete();
}

void UIBaseButton::AwakeImpl() {
    _button->OnClicked = [this] { OnClick(); };
    ::SetActive(_disabledMark, false);
}

void UIBaseButton::PlayClickSound() { SendMessage<MessageID::Call_Audio_SFX>("SFX_Click"); }

void UIBaseConsecutivelyButton::OnPointDown() {
    PlayClickSound();
    _stop = false;
    _pressReady = true;
    _consecutivelyEnable = false;
    _consecutivelyIntervalCheck = GameDefine::ConsecutivelyStartDelay;
    OnPointDownImpl();
}

void UIBaseConsecutivelyButton::OnPointUp() {
    if (!_stop) {
        // No repeat has fired, so this was a tap and the release itself acts.
        if (!_consecutivelyEnable) ActiveConsecutively();
        _consecutivelyEnable = false;
    }
    _stop = true;
    _pressReady = false;
    OnPointUpImpl();
}

void UIBaseConsecutivelyButton::StopConsecutively() {
    _stop = true;
    _consecutivelyEnable = false;
}

void UIBaseConsecutivelyButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    // Drops the click handler that the base has just set; otherwise a tap would run OnClick as
    // well.
    ResetButton();
    _button->OnPressed = [this] { OnPointDown(); };
    _button->OnReleased = [this](bool cancelled) {
        // A finger that went on to scroll the list did not mean to buy.
        if (cancelled) StopConsecutively();
        // After a cancel _stop is already set, so this skips the tap's action but still runs
        // OnPointUpImpl.
        OnPointUp();
    };
}

void UIBaseConsecutivelyButton::Update() {
    UpdateImpl();
    if (!IsInteractable() || _stop || !_pressReady) return;
    // A repeat is owed for every interval the finger is held, however little of it the battle was given.
    _consecutivelyIntervalCheck -= Time::WholeDeltaTime();
    if (_consecutivelyIntervalCheck > 0) return;
    // Adding instead of resetting carries the overshoot over: were the interval 0.1, a countdown
    // at -0.03 would restart at 0.07.
    _consecutivelyIntervalCheck += GameDefine::ConsecutivelyInterval;
    ActiveConsecutively();
    _consecutivelyEnable = true;
}
