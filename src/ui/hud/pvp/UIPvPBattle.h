#pragma once

#include "ui/hud/slots/PetSlotView.h"
#include "ui/hud/slots/SkillSlotView.h"
#include "ui/profile/UIUserCard.h"

/// One fighter's part of the header.
class PvPFighterView : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIUserCard, card)
    UI_WIDGET(Label, name)
    UI_WIDGET(Bar, slider)
    /// Trails behind the HP bar.
    UI_WIDGET(Bar, sliderAni)
    UI_WIDGET(Label, rate)

public:
    void Show(const std::shared_ptr<Data_User>& fighter);
    void ShowHpRate(float rate);
};

/// The header of a duel.
class UIPvPBattleInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(PvPFighterView, my)
    UI_WIDGET(PvPFighterView, other)

protected:
    void AddMessageListener() override;
};

/// A slot of one side's PvP group.
class UIPvPBattleSlot : public UIBase {
    Q_OBJECT

protected:
    /// Counted from 1.
    UI_SETTING(int, slotIndex, 1)
    UI_SETTING(bool, pvpOtherPlayer, false)

    void AddMessageListener() override;
    virtual void Fill(const Data_User& side) = 0;

    bool _pvp = false;
};

/// Casts its skill whenever the cooldown is over.
class UIPvPBattleSkill_Slot : public UIPvPBattleSlot {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(SkillSlotView, view)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Fill(const Data_User& side) override;

private:
    void PlaySkill();
};

/// A pet that falls in a duel stays dead.
class UIPvPBattlePet_Slot : public UIPvPBattleSlot {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(PetSlotView, view)

protected:
    void AddMessageListener() override;
    void Fill(const Data_User& side) override;
};
