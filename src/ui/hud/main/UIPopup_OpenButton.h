#pragma once

#include "ui/base/UIBaseButton.h"

/// A button of the side menus. It opens the window of its kind.
class UIPopup_OpenButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Type_Popup {
        Setting,
        Rank,
        Pass,
        Mission,
        Buff,
        Dungeon,
        Stage,
        UserInfo,
        Inbox,
        Attendance,
        Chat,
        News,
        Adventure,
        WorldBoss,
        Event_Halloween,
        PvP
    };
    Q_ENUM(Type_Popup)
    UI_SETTING(Type_Popup, type, Setting)

protected:
    void OnEnable() override;
    void OnClickImpl() override;

private:
    /// Answers whether the event's shop is open.
    bool FollowEventShop();
};
