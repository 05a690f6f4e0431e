#pragma once

#include "ui/common/UISelectionTab.h"
#include "ui/widgets/Icon.h"

/// Claims what is waiting on all twelve passes.
class UIPopup_GamePass_AllGetButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateButton(); }
    void OnClickImpl() override { SendMessage<MessageID::Call_GamePass_RewardAll>(); }

private:
    void UpdateButton();
};

/// Buys the shown pass, which counts as owned only once its mail has been claimed.
class UIPopup_GamePass_PurchaseButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, price)
    UI_WIDGET(QQuickItem, passEnableButton)
    UI_WIDGET(Icon, icon)

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void OnClickImpl() override;

private:
    void UpdateInfo();

    std::shared_ptr<Data_GamePass> _gameData;
};

/// Chooses a pass; `tap` is its Type_GamePass.
class UIPopup_GamePass_TapButton : public UISelectionTab {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { SelectBy<MessageID::Event_GamePass_SelectionTap>(); }
};

/// Chooses a group, and its first pass; `tap` is its Type_GamePass_Group.
class UIPopup_GamePass_TapGroupButton : public UISelectionTab {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { SelectBy<MessageID::Event_GamePass_SelectionGroupTap>(); }
    void OnClickImpl() override;
};

/// Holds the tabs of one group, and is shown while that group is chosen.
class UIPopup_GamePass_TapGroup : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_GamePass_Group, gamePassGroup)

protected:
    void AddMessageListener() override;
};
