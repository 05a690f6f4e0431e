#pragma once

#include "ui/base/UIBase.h"
#include "ui/widgets/Button.h"

/// A component that acts on a click. Its button is the one the layout names, else its first Button that belongs to no
/// other component, else the component's whole area.
class UIBaseButton : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    UI_OPTIONAL(Button, button)
    /// Shown while the button is not interactable.
    UI_OPTIONAL(QQuickItem, disabledMark)

public:
    void OnClick();

    bool IsInteractable() const { return _button->IsInteractable(); }
    void SetButtonInteractable(bool enable);
    void SetButtonActive(bool active);
    void SetButtonAlpha(float alpha) { _button->SetAlpha(alpha); }
    /// The button no longer acts on clicks.
    void ResetButton();

protected:
    void componentComplete() override;
    void AwakeImpl() override;
    virtual void OnClickImpl() {}
    void PlayClickSound();
};

/// A button that acts once on a tap, and again and again while it is held.
class UIBaseConsecutivelyButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnPointDown();
    void OnPointUp();
    /// Nothing more fires in this hold, not even on release.
    void StopConsecutively();

protected:
    void AwakeImpl() override;
    virtual void OnPointDownImpl() {}
    virtual void OnPointUpImpl() {}
    virtual void UpdateImpl() {}
    virtual void ActiveConsecutively() {}

private:
    void Update() override;

    bool _stop = false;
    bool _pressReady = false;
    /// Seconds until the next action.
    float _consecutivelyIntervalCheck = 0;
    /// A repeat has fired in this hold.
    bool _consecutivelyEnable = false;
};
