#pragma once

#include "ui/common/UICostInfo.h"
#include "ui/popup/UIPopup_Common.h"

/// Turns a chosen number of a dungeon's tickets into its best result, without a fight. Its data is a Type_Dungeon.
class UIPopup_FastBattle : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, title)
    UI_WIDGET(Label, bestValue)
    UI_WIDGET(Label, getValue)
    UI_WIDGET(Label, changeAmount)
    UI_WIDGET(Icon, rewardIcon)
    UI_WIDGET(UICostInfo, costInfo)
    UI_WIDGET(Button, minButton)
    UI_WIDGET(Button, minusButton)
    UI_WIDGET(Button, plusButton)
    UI_WIDGET(Button, maxButton)
    UI_WIDGET(Button, battleButton)

public:
    void SetData(const std::any& data) override;

protected:
    void AwakeImpl() override;

private:
    void Choose(int64_t count);
    void Sweep();
    void UpdateInfo();

    Type_Dungeon _dungeonType{};
    Type_Item _ticketItemType{};
    BigInt _rewardPerTicket;
    /// As held when the window opened.
    int _ticketAmount = 0;
    int _chosenAmount = 0;
};

class UIPopup_FastBattle_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { CloseOn<MessageID::Event_Battle_FastEnterDungeonStage>(); }
};
