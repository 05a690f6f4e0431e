/*
 * Fills a scrolling list with the chat lines that arrive, and sends out what the player types. A
 * line passes from OnReceiveText to CreateMsg, which builds its row and drops the oldest one
 * beyond the cap; connecting and disconnecting both empty the list. The input tells the window of
 * its focus through messages, and the window answers by rising and scrolling down. Submitted text
 * goes to OnEnd, which takes it as a coupon command or checks it and sends it.
 */
#include "screens/content/chat/UIChat.h"

#include "frame/GameUtil.h"
#include "frame/text/BadWords.h"
#include "screens/content/chat/ChatText.h"
#include "ui/base/Screen.h"
#include "ui/base/UIStage.h"

using enum MessageID;

void UIChatText_InfoButton::Set(const Msg_Chat& line) {
    _chatMsg = line;
    ShowOnOneLine(*_name, line.UserName);
    _text->SetText(ClipChatText(line.Messages()));
    _profilePhoto->Set(line.ProfilePhotoString);
}

void UIChatText_InfoButton::OnClickImpl() {
    // The menu is for other players: the player's own lines open nothing, nor does a row that Set
    // has not filled.
    if (!_chatMsg || _chatMsg->Me) return;
    Msg_ChatUser user;
    user.PlayFabID = _chatMsg->PlayfabID;
    user.SetUserName(ClipChatText(_chatMsg->UserName));
    user.ChatMessage = _chatMsg->Messages();
    OpenPopup(PopupName::UIPopup_ChatUserPop, std::move(user));
}

void UIChat::AddMessageListener() {
    constexpr int TypingLift = 1000;
    AddListener<Event_Chat_ReceiveText>(&UIChat::OnReceiveText);
    AddListener<Event_Chat_Connected>(&UIChat::ClearMsgs);
    AddListener<Event_Chat_Disconnected>(&UIChat::ClearMsgs);
    AddListener<Event_Chat_Select>([this] {
        // It rises clear of a keyboard on the screen. Without one it stays where the player saw its Send button.
        if (GameUtil::HasScreenKeyboard()) Write_lift(int{TypingLift});
        _chatRect->SetVerticalNormalizedPosition(0);
    });
    AddListener<Event_Chat_Deselect>([this] { Write_lift(0); });
}

void UIChat::OnReceiveText(const Msg_Chat& line) {
    constexpr qreal NearBottom = 0.1;
    // Read before the row is added, since a longer list can shift the position. At 0.05 the view
    // follows the new line; at 0.3 the reader has scrolled up and is left there.
    const bool following = isVisible() && _scrollPosition < NearBottom;
    CreateMsg(line);
    if (following) _chatRect->SetVerticalNormalizedPosition(0);
}

void UIChat::CreateMsg(const Msg_Chat& line) {
    UIComponent& row = UIStage::Current().Create(line.Me ? UIChatText_Me : UIChatText_Other, *_chatRect->Content());
    Wake(row);
    // The cast is unchecked, so both row names must stand for a UIChatText_InfoButton.
    static_cast<UIChatText_InfoButton&>(row).Set(line);
    _chatMsgs.push_back(&row);
    if (_chatMsgs.size() <= GameDefine::MaxChatMessage) return;
    _chatMsgs.front()->Destroy();
    _chatMsgs.pop_front();
}

void UIChat::ClearMsgs() {
    for (UIComponent* row : std::exchange(_chatMsgs, {})) row->Destroy();
    _chatRect->SetVerticalNormalizedPosition(0);
}

void UIChat_Input::AwakeImpl() {
    _inputField->OnFocus = [this](bool focused) { focused ? OnSelect() : OnDeselect(); };
    _outside->OnClicked = [this] { _inputField->SetFocused(false); };
    _inputField->OnSubmitted = _sendButton->OnClicked = [this] {
        OnEnd();
        _inputField->SetFocused(false);
    };
}

void UIChat_Input::OnEnd() {
    const std::string text(TrimEnd(_inputField->Text()));
    // The bare command is refused here, because CheckCoupon would let its empty code pass.
    if (text == COUPON) return ShowToast(TextManager::Text_Toast_WrongCoupon);
    // Wherever the command stands: a mistyped one must not give its code away to the channel.
    if (text.find(COUPON) != text.npos) {
        // Skips the seven characters of the command and one separator: "/coupon AB12" gives
        // "AB12".
        return UseCoupon(QString::fromStdString(text).mid(COUPON.size() + 1).toStdString());
    }
    if (text.empty()) return;
    if (Utf16Length(text) > GameDefine::Chat_Max) return ShowToast(TextManager::Text_Toast_MaxChatLength);
    if (ContainsBadWord(text)) return ShowToast(TextManager::Text_Toast_BadWord);
    SendMessage<Call_Chat_SendText>(text);
    // A refused text returns earlier and stays in the field to be corrected.
    _inputField->SetText("");
}

void UIChat_Input::UseCoupon(const std::string& code) {
    if (!CheckCoupon(code)) return ShowToast(TextManager::Text_Toast_WrongCoupon);
    SendMessage<Call_PlayFab_Coupon>(code);
    _inputField->SetText("");
}
