#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Label.h"

/// The root of the battle screen.
class UIMain : public UIBase {
    Q_OBJECT
    QML_ELEMENT
};

/// Steps through the camera's three distances.
class UIMain_Camera : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, number)

protected:
    void AddMessageListener() override;
    void Start() override;
    void OnClickImpl() override;

private:
    void UpdateNumber(int setting);
};

/// Shows what it holds in normal stages only.
class UIMain_StageButtonCheck : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
};

class UIMain_DungeonButtonCheck : public UIMain_StageButtonCheck {
    Q_OBJECT
    QML_ELEMENT
};

/// Leaves a grade trial, a dungeon or the event run early.
class UIMain_StageExitButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Call_Battle_ExitStage>(); }
};

class UIMain_UserInfoButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};
