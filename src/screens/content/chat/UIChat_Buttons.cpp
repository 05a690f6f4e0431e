/*
 * Opens, resizes and leaves the chat through buttons. The enter bar asks for a connection and lets
 * the answering messages switch its online and offline parts and the window. The other buttons
 * change the height, ask before disconnecting, or open the block list.
 */
#include "screens/content/chat/UIChat_Buttons.h"

#include "screens/content/chat/ChatText.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIChat_EnterButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    ShowOnline(false);
}

void UIChat_EnterButton::AddMessageListener() {
    AddListener<Call_Chat_Show>([this] {
        ::SetActive(_chatConnectText, false);
        ::SetActive(_chatWindow, true);
    });
    AddListener<Call_Chat_Hide>([this] { ::SetActive(_chatWindow, false); });
    AddListener<Event_Chat_Connected>([this] { ShowOnline(true); });
    AddListener<Event_Chat_Disconnected>([this] {
        ::SetActive(_chatWindow, false);
        ShowOnline(false);
    });
    AddListener<Event_Chat_ConnectError>([this] { ShowOnline(false); });
    AddListener<Event_Chat_ReceiveText>(
        [this](const Msg_Chat& line) { ShowOnOneLine(*_chatText, line.UserName + " - " + line.Messages()); });
}

void UIChat_EnterButton::OnClickImpl() {
    SendMessage<Call_Chat_Connect>();
    // _chatText is switched on with the connection, so it serves as the online flag. An offline
    // bar shows the connecting text until a message about the connection or the window clears it.
    if (ActiveSelf(_chatText)) return;
    ::SetActive(_chatOffText, false);
    ::SetActive(_chatConnectText, true);
}

void UIChat_EnterButton::ShowOnline(bool online) {
    ::SetActive(_chatOn, online);
    ::SetActive(_chatText, online);
    ::SetActive(_chatOffText, !online);
    ::SetActive(_chatConnectText, false);
}

void UIChat_MiniButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    SetSmall(false);
}

// A click passes whether the down arrow is showing: 1300 shrinks to 650, and the next click
// restores 1300.
void UIChat_MiniButton::SetSmall(bool small) {
    Write_windowHeight(small ? MinHeight : NormalHeight);
    ::SetActive(_up, small);
    ::SetActive(_down, !small);
    _chatScrollRect->SetVerticalNormalizedPosition(0);
}

void UIChat_ExitButton::OnClickImpl() {
    // The answer captures nothing, so it does not depend on this button still existing.
    AskYesNo(TextManager::GetText(TextManager::Text_Msg_ChatServerDisconnect),
             [] { MessageManager::SendMessage<Call_Chat_Disconnect>(); });
}

void UIChat_BlockListButton::OnClickImpl() { OpenPopup(PopupName::UIPopup_ChatBlockList); }
