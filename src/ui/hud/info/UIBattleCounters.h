#pragma once

#include "ui/base/UIBase.h"
#include "ui/widgets/Widgets.h"

/// What a dungeon run has gathered of the dungeon's own item.
class UIBattleStageDungeonInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Label, value)
    UI_WIDGET(Label, stageName)

protected:
    void AddMessageListener() override;

private:
    void OnReady(const std::shared_ptr<Data_Stage>& stage);

    /// Max outside the resource dungeons.
    Type_Item _counted = Type_Item::Max;
    BigInt _dungeonValue;
};

/// The pumpkins of an event run.
class UIBattleStageEventInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, icon)
    UI_WIDGET(Label, value)

protected:
    void AddMessageListener() override;
};

class UIBattleStageWorldBossTotalDamage : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, totalDamage)

protected:
    void AddMessageListener() override;
};
