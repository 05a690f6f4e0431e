#pragma once

#include "screens/growth/stat/UIStatRow.h"

/// The page on which awakening stones buy stat levels. It opens together with the world boss.
class UICharacterAwakeningStat : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    /// The rows' only lock, so it must keep presses from them.
    UI_WIDGET(QQuickItem, lockWindow)
    UI_WIDGET(Label, text)
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void Start() override;
    void OnEnable() override;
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
