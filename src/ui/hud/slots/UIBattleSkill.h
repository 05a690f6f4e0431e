#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/hud/slots/SkillSlotView.h"

/// One slot of the current skill group. It casts on a press, and by itself while automatic use is on. In a PvP stage
/// it does nothing.
class UIBattleSkill_SlotButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    /// Counted from 1.
    UI_SETTING(int, slotIndex, 1)
    UI_WIDGET(SkillSlotView, view)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    static constexpr float AutoCheckSecond = 0.2f;

    template <MessageID ID, class Handler>
    void ListenOutsidePvP(Handler handler);

    void Update() override;
    void UpdateInfo();
    void ChangeAuto(bool on);
    void ChangeGroup(int group);
    void PlaySkill();
    void PlayAutoSkill();

    /// -1 until the first group is announced.
    int _currentGroup = -1;
    bool _auto = false;
    /// Seconds until the next attempt to cast; 0 while none is pending.
    float _autoCheckDelay = 0;
    bool _pvp = false;
};

class UIBattleSkill_AutoButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    /// Shown while automatic use is off.
    UI_WIDGET(QQuickItem, disable)

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Call_BattleSkill_ChangeAuto>(); }
};

/// Switches to the next group of skills and pets.
class UIBattleSkill_GroupButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, number)

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Call_BattleSkill_ChangeGroup>(); }
};
