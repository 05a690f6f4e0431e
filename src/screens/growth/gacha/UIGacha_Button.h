#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/common/UICostInfo.h"

/// Asks for draws: paid ones, free ones for an advert, or paid ones that repeat until it is pressed again. The skin is
/// GachaButton.
class UIGacha_Button : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_OPTIONAL(UICostInfo, costInfo)
    /// Shown while the draws repeat.
    UI_OPTIONAL(QQuickItem, checkMark)
    /// The time until the next free draw.
    UI_OPTIONAL(Label, remainTime)

public:
    void Set(Type_Gacha gacha, int count, bool ad, bool continuously);
    void UpdateInfo();
    /// Repeating draws can always be stopped.
    void SetEnable(bool enable) { SetButtonInteractable(enable || _continuouslyEnable); }

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void OnDisable() override { SetRepeating(false); }
    void OnClickImpl() override;

private:
    void ShowFreeDraws();
    void SetRepeating(bool repeating);

    Msg_GachaRequest _request;
    bool _continuouslyEnable = false;
    /// The countdown is shown.
    bool _updateFreeGacha = false;
};
