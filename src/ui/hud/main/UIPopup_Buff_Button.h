#pragma once

#include "ui/base/UIBase.h"

/// The battle screen's lamp for one advert buff.
class UIPopup_Buff_Button : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_ADBuff, adBuffType)
    UI_WIDGET(QQuickItem, enable)

public:
    void UpdateInfo();

protected:
    void AddMessageListener() override;
    void Start() override { UpdateInfo(); }
};
