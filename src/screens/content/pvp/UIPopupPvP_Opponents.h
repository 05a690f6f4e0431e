#pragma once

#include "engine/DateTime.h"
#include "ui/base/UIBaseButton.h"
#include "ui/profile/UIUserCard.h"
#include "ui/widgets/Label.h"

/// One of the opponents drawn. It opens the ready screen once the opponent's record has arrived.
class UIpopupPvP_OtherSlot : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, loading)
    UI_WIDGET(Label, point)
    UI_WIDGET(Label, name)
    UI_WIDGET(UIUserCard, userCard)
    /// The slot's position in the draw.
    UI_SETTING(int, index, 0)

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Reset();
    void TakeOpponent(const Msg_PvPOtherInfo& draw);
    void ShowOpponent(const std::shared_ptr<Data_User>& record);
    Task<> EndLoading();

    std::string _playfabID;
    std::string _displayName;
    int _drawnPoint = 0;
    std::shared_ptr<Data_User> _otherData;
    TaskScope _loadingEnd;
};

/// Draws new opponents, then waits out a cooldown that goes on while the lobby is closed.
class UIPopupPvP_RefreshButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, enable)
    UI_WIDGET(QQuickItem, disable)
    UI_WIDGET(Label, seconds)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDisable() override;
    void OnClickImpl() override;

private:
    void Update() override;
    /// 0 makes the button ready.
    void SetCooldown(int seconds);

    /// Frame time gathered towards the next second.
    float _second = 0;
    /// Seconds left of the cooldown.
    int _checkSecond = 0;
    /// The last refresh or closing.
    DateTime _checkDateTime;
};
