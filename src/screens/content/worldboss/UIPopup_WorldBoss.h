#pragma once

#include "screens/content/mode/UIModeButtons.h"
#include "screens/content/mode/UIRewardTable.h"
#include "screens/content/rank/UIBoard.h"
#include "ui/common/UISelectionTab.h"
#include "ui/popup/UIPopup_Common.h"

/// The entrance to the world boss, with the damage board.
class UIPopup_WorldBoss : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override { SendMessage<MessageID::Event_WorldBoss_SelectionTap>(Type_WorldBossTab::Battle); }
};

class UIPopup_WorldBoss_MenuButton : public UISelectionTab {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { SelectBy<MessageID::Event_WorldBoss_SelectionTap>(); }
};

/// The tickets and the board, on the battle tab.
class UIPopup_WorldBoss_Info : public UIBoard {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)

public:
    UIPopup_WorldBoss_Info();

protected:
    void AwakeImpl() override { _costInfo->Set_TypeView(Type_Item::Ticket_WorldBoss); }
};

/// The same on the reward tab, where the player's own row stands over what each damage pays.
class UIPopup_WorldBoss_DailyInfo : public UIPopup_WorldBoss_Info {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override {
        ShowWorldBossRewards(*this);
        UIPopup_WorldBoss_Info::Start();
    }
};

class UIPopup_WorldBoss_EnterButton : public UIModeEnterButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    int LockStageIndex() const override;
    void Enter() override { SendMessage<MessageID::Call_Battle_EnterWorldBossCheck>(); }
};

class UIPopup_WorldBoss_RewardInfoButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIPopup_WorldBoss_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { CloseOn<MessageID::Call_Battle_EnterWorldBoss>(); }
};
