#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// Counts the kills of a stage, and announces when its boss may be called.
class UIBattleStageProgress : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Bar, slider)
    UI_WIDGET(Label, stageName)
    /// Shown while kills are being counted.
    UI_WIDGET(QQuickItem, mark)
    /// Draws the eye to the boss button.
    UI_WIDGET(QQuickItem, point)
    UI_WIDGET(QQuickItem, autoButton)

protected:
    void AddMessageListener() override;

private:
    void OnReady(const std::shared_ptr<Data_Stage>& stage);
    void CountKill();
    void ShowPoint();
    void HidePoint();

    int _monsterTotalCount = 0;
    int _monsterKillCount = 0;
    Tween _pointTween;
};

/// Calls the boss, once the kills allow it.
class UIBattleStageBossCall : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, lock)

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Call_Battle_Boss>(); }

private:
    void Offer();
    void Withdraw();

    /// False in the modes without a call, and once the boss has been called.
    bool _callable = false;
};

/// While it is on, the battle calls the boss by itself.
class UIBattleBossAutoFight : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, enableImage)

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Event_Battle_BossAutoFight>(!ActiveSelf(_enableImage)); }
};
