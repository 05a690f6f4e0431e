#pragma once

#include "ui/base/UIBase.h"

/// The grid of the active or the passive skills.
class UISkillItemList : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    /// Enough for the kind with the most skills.
    Q_PROPERTY(int cellCount READ CellCount CONSTANT)

protected:
    void AwakeImpl() override { UpdateList(true); }
    void AddMessageListener() override;
    void OnEnable() override;
    void Start() override;

private:
    static int CellCount();
    void OnSubTap(Type_SubTap tap);
    void OnSelectionFromSlot(const std::shared_ptr<Data_Skill>& skill);
    /// `seen`: the player is looking at the list, so its skills are no longer new.
    void UpdateList(bool seen);

    Type_Skill _currentSkillType = Type_Skill::Active;
    bool _init = false;
};
