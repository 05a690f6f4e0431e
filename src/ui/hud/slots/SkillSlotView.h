#pragma once

#include <functional>
#include <memory>

#include "frame/define/Enums.h"
#include "ui/base/UIComponent.h"
#include "ui/widgets/Widgets.h"

class Data_Skill;

/// What the skill slots of both battle screens share: the skill, its cooldown and their look. The skin is
/// SkillSlotFace.
class SkillSlotView : public UIComponent {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, empty)
    UI_WIDGET(QQuickItem, lock)
    UI_WIDGET(Label, lockLevel)
    UI_WIDGET(QQuickItem, skillInfo)
    UI_WIDGET(Icon, skillIcon)
    UI_WIDGET(RadialFill, cooltime)
    UI_WIDGET(Label, cooltimeValue)
    UI_WIDGET(QQuickItem, ready)
    UI_WIDGET(QQuickItem, passive)

public:
    /// After a cooldown and its flash.
    std::function<void()> OnReady;

    const std::shared_ptr<Data_Skill>& Skill() const { return _skillData; }
    bool IsLocked() const { return ActiveSelf(_lock); }
    bool IsEmpty() const { return ActiveSelf(_empty); }
    bool IsCooling() const { return ActiveSelf(_cooltime); }
    /// The slot holds an active skill, and the stage is not over.
    bool IsArmed() const;
    /// Whether a hero in that state would take the skill.
    bool Suits(Type_AttackerState heroState) const;

    /// Null empties the slot. False when it already held that very skill, whose cooldown then goes on.
    bool Show(int slotIndex, std::shared_ptr<Data_Skill> skill);
    void ShowLocked(int slotIndex, int unlockLevel);
    void ResetData();
    /// Starts the cooldown; with `reset` it takes no time.
    void SkillReady(bool reset);
    /// Until the next cooldown starts.
    void SetGameOver() { _gameOver = true; }

private:
    void StopFills();
    void Flash();

    std::shared_ptr<Data_Skill> _skillData;
    bool _gameOver = false;
};
