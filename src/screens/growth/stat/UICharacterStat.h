/*
 * Declares a page whose rows turn gold into stat levels. The priced base row drives the work: it
 * asks these overrides for level, cap, text and price, and hands the finished purchase to Request.
 * The row itself adds the lock shown over a stat with an unmet prerequisite.
 */
#pragma once

#include "screens/growth/stat/UIStatRow.h"

/// The page on which gold buys stat levels.
class UICharacterStat : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

class UICharacterStat_Multiple_Button : public UIMultipleButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
};

class UICharacterStat_Stat_Button : public UIPricedStatRow {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, levelLock)
    UI_WIDGET(Label, levelLockLevel)

public:
    UICharacterStat_Stat_Button() : UIPricedStatRow(Type_Item::Gold) {}

protected:
    void AddMessageListener() override;
    void UpdateInfo() override;

    int Level() override { return LevelOf(_stat); }
    int MaxLevel() const override;
    std::string ValueText(int level) const override;
    BigInt Price(int level) const override;
    // The base row checks the cap and the gold before it calls this.
    void Request(Msg_StatUp purchase) override { SendMessage<MessageID::Call_Battle_LevelUpStat>(std::move(purchase)); }

private:
    int LevelOf(Type_Stat stat);
    void ShowLocked(int textId);
};
