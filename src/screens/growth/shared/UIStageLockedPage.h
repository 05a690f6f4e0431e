#pragma once

#include "ui/base/UIBase.h"
#include "ui/widgets/Label.h"

/// A page that stays covered until a stage has been cleared. Nothing under the cover tests the stage, so the cover must
/// keep presses from it.
class UIStageLockedPage : public UIBase {
    Q_OBJECT
    UI_WIDGET(QQuickItem, lock)
    UI_WIDGET(Label, lockInfo)

protected:
    virtual int UnlockStage() const = 0;

    void OnEnable() override;
};
