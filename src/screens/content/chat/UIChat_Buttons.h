#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// The bar of the battle screen that shows the latest line, and opens the chat.
class UIChat_EnterButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, chatText)
    UI_WIDGET(QQuickItem, chatOn)
    UI_WIDGET(QQuickItem, chatOffText)
    UI_WIDGET(QQuickItem, chatConnectText)
    UI_WIDGET(QQuickItem, chatWindow)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ShowOnline(bool online);
};

/// Shrinks the window, and lets it grow again.
class UIChat_MiniButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, up)
    UI_WIDGET(QQuickItem, down)
    UI_WIDGET(ScrollView, chatScrollRect)
    /// For the layout to give the window.
    UI_SETTING(int, windowHeight, NormalHeight)

public:
    static constexpr int NormalHeight = 1300;
    static constexpr int MinHeight = 650;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override { SetSmall(ActiveSelf(_down)); }

private:
    void SetSmall(bool small);
};

/// The connection stays.
class UIChat_CloseButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override { SendMessage<MessageID::Call_Chat_Hide>(); }
};

class UIChat_ExitButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};

class UIChat_BlockListButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override;
};
