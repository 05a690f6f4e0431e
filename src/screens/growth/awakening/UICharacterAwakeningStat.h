#pragma once

#include "screens/growth/shared/UIStageLockedPage.h"
#include "screens/growth/stat/UIStatRow.h"

/// The page on which awakening stones buy stat levels. It opens together with the world boss.
class UICharacterAwakeningStat : public UIStageLockedPage {
    Q_OBJECT
    QML_ELEMENT

protected:
    int UnlockStage() const override;
};

class UICharacterAwakening_Stat_Button : public UIPricedStatRow {
    Q_OBJECT
    QML_ELEMENT

public:
    UICharacterAwakening_Stat_Button() : UIPricedStatRow(Type_Item::AwakeningStone) {}

protected:
    void AddMessageListener() override;

    int Level() override;
    int MaxLevel() const override;
    std::string ValueText(int level) const override;
    BigInt Price(int level) const override;
    void Request(Msg_StatUp purchase) override {
        SendMessage<MessageID::Call_Battle_LevelUpAwakening>(std::move(purchase));
    }
};
