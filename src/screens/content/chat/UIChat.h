#pragma once

#include <deque>
#include <optional>

#include "ui/base/UIBaseButton.h"
#include "ui/profile/UIProfilePhoto.h"
#include "ui/widgets/Widgets.h"

/// One line of the chat. A click on another player's opens the user menu.
class UIChatText_InfoButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, name)
    UI_WIDGET(Label, text)
    UI_WIDGET(UIProfilePhoto, profilePhoto)

public:
    void Set(const Msg_Chat& line);

protected:
    void OnClickImpl() override;

private:
    std::optional<Msg_Chat> _chatMsg;
};

/// The chat window. It must start out shown, so that it hears the lines that arrive before its first opening.
class UIChat : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(ScrollView, chatRect)
    /// The list's position: 1 is the top, 0 the bottom.
    UI_SETTING(qreal, scrollPosition, 0)
    /// How far the layout raises the window, to keep it clear of the keyboard.
    UI_SETTING(int, lift, 0)

public:
    static constexpr char UIChatText_Other[] = "UIChatText_Other";
    static constexpr char UIChatText_Me[] = "UIChatText_Me";

protected:
    void AddMessageListener() override;
    void Start() override { SetActive(false); }
    void OnEnable() override { _chatRect->SetVerticalNormalizedPosition(0); }

private:
    void OnReceiveText(const Msg_Chat& line);
    void CreateMsg(const Msg_Chat& line);
    void ClearMsgs();

    /// Oldest first.
    std::deque<UIComponent*> _chatMsgs;
};

/// The line to type in, which also takes the coupon command.
class UIChat_Input : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(TextField, inputField)
    UI_WIDGET(Button, sendButton)
    /// Puts the keyboard away, and sends nothing.
    UI_WIDGET(Button, outside)

public:
    static constexpr std::string_view COUPON = "/coupon";

protected:
    void AwakeImpl() override;

private:
    void OnSelect() { SendMessage<MessageID::Event_Chat_Select>(); }
    void OnDeselect() { SendMessage<MessageID::Event_Chat_Deselect>(); }
    void OnEnd();
    void UseCoupon(const std::string& code);
};
