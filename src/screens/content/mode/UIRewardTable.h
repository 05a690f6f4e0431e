#pragma once

#include "ui/base/UIBase.h"
#include "ui/common/UIItem.h"

/// One line of a reward table: what must be reached, and what it pays.
class UIRewardTier : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, condition)
    UI_WIDGET(UIItem, reward)

public:
    void Set(const std::string& condition, Type_Item kind, int amount);
};

/// Fills the tiers under `table` with what a hit on the world boss pays, by its damage.
void ShowWorldBossRewards(const QQuickItem& table);

/// What a hit on the world boss pays, by its damage.
class UIPopup_WorldBossRewardInfo : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override { ShowWorldBossRewards(*this); }
};

/// What a monster of the event run pays, by its place in the row.
class UIPopup_EventRewardInfo : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};
