/*
 * A base for buttons that level up one followed item; the derived class sets the cap, and the
 * shared step handles refusals and the request.
 */
#pragma once

#include "screens/growth/shared/Follower.h"
#include "screens/growth/shared/GrowthButtons.h"
#include "ui/common/UICostInfo.h"

/// Buys an item's levels with upgrade stones, one a step.
class EquipmentLevelUpButton : public UIGrowButton, protected Follower<Data_Equipment> {
    Q_OBJECT
    QML_ANONYMOUS
    UI_WIDGET(QQuickItem, fxTarget)

protected:
    // Protected, so that a derived class can show its price here.
    UI_WIDGET(UICostInfo, costInfo)

    virtual bool IsAtCap(const Data_Equipment& item) const = 0;

    void AwakeImpl() override;
    void OnEnable() override { UpdateInfo(); }
    void ActiveConsecutively() override;
};
