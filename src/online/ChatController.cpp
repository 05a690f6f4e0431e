/*
 * Opens the chat connection on request, sends the player's lines to one channel and turns received
 * lines into messages. Connect() creates the client, fetches a token and then connects with it;
 * OnConnected() subscribes to the channel. The existence of _chatClient decides what a request
 * does, so every path that ends a connection through Disconnect() or a token error drops it.
 * Update() services the client each frame while there is one.
 */
#include "online/ChatController.h"

#include "frame/define/GameDefine.h"
#include "frame/format/Strings.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/ChatSpeaker.h"
#include "frame/text/TextManager.h"
#include "online/Dialogs.h"
#include "player/Data_User.h"
#include "rules/Data_ChatBlockInfo.h"

using enum MessageID;

namespace {

constexpr char ChatVersion[] = "1.0.1";
/// Leaves room in the window for new lines.
constexpr int HistoryLines = GameDefine::MaxChatMessage - 20;
constexpr int LastTopRank = 10;

}  // namespace

void ChatController::AddMessageListener() {
    AddListener<Event_Playfab_LoginSucceed>([this](const std::shared_ptr<PlayFabInfo>& info) { _playFabInfo = info; });
    // A client that is still connecting counts as present here, so a second request shows the chat
    // and starts no second attempt.
    AddListener<Call_Chat_Connect>([this] { _chatClient ? SendMessage<Call_Chat_Show>() : Connect(); });
    AddListener<Call_Chat_SendText>(&ChatController::SendChat);
    AddListener<Call_Chat_Disconnect>(&ChatController::Disconnect);
}

void ChatController::Update() {
    if (_chatClient) _chatClient->Service();
}

void ChatController::OnDestroyImpl() {
    // Nothing is announced here, unlike in Disconnect(), which also sends Event_Chat_Disconnected.
    if (_chatClient) _chatClient->Disconnect();
}

void ChatController::Connect() {
    _connecting = true;
    _chatClient = std::make_shared<backend::ChatClient>(_connection, static_cast<ChatListener&>(*this));
    const std::weak_ptr attempt = _chatClient;
    const std::string appId = AppSettings::Current().ChatAppId;
    _client.GetChatToken(appId).Then(
        [this, attempt, appId](const std::string& token) {
            if (attempt.expired()) return;
            // The player's id from the login is the user name, so without it the attempt ends like
            // one without a token.
            if (!_playFabInfo) return OnTokenError();
            _chatClient->Connect({.appId = appId,
                                  .appVersion = ChatVersion,
                                  .region = backend::ChatRegion,
                                  .username = _playFabInfo->PlayFabID,
                                  .token = token});
        },
        [this, attempt](const backend::Error&) {
            if (!attempt.expired()) OnTokenError();
        });
}

void ChatController::OnTokenError() {
    // Dropped before the messages below, so that a new request to connect starts a fresh attempt.
    _chatClient.reset();
    _connecting = false;
    SendMessage<Call_Popup_Ok>(
        {.Title = Dialogs::ErrorTitle, .Content = TextManager::GetText(TextManager::Text_Msg_ChatServerConnectError)});
    SendMessage<Event_Chat_ConnectError>();
}

void ChatController::Disconnect() {
    if (!_chatClient) return;
    _chatClient->Disconnect();
    OnDisconnected();
}

void ChatController::SendChat(const std::string& text) {
    if (!_chatClient || text.empty()) return;
    const int rank = _userData->StageRank();
    // Rank 10 still gets the top pattern, and rank 11 the ordinary one.
    const std::string pattern =
        TextManager::GetText(rank <= LastTopRank ? TextManager::Text_ChatTopSender : TextManager::Text_ChatSender);
    const std::string nameLine = Format(pattern, rank, _userData->Name());
    // The parts are the formatted name line, the profile photo and the text, in this order.
    _chatClient->Publish(Channel, fmt::format("{}|{}|{}", nameLine, _userData->ProfilePhotoString(), text));
}

void ChatController::OnConnected() {
    _connecting = false;
    SendMessage<Call_Chat_Show>();
    SendMessage<Event_Chat_Connected>();
    // A listener to either message above may have called for a disconnect, which drops the client.
    if (!_chatClient) return;
    _chatClient->Subscribe(Channel, HistoryLines);
    _chatClient->SetOnline();
}

void ChatController::OnDisconnected() {
    _connecting = false;
    _chatClient.reset();
    SendMessage<Event_Chat_Disconnected>();
}

void ChatController::OnError(const backend::Error&) {
    // Only an error during an attempt is announced, and only once; later errors pass without a
    // message.
    if (std::exchange(_connecting, false)) SendMessage<Event_Chat_ConnectError>();
}

void ChatController::OnGetMessages(const std::string& channel, const std::vector<backend::ChatLine>& lines) {
    if (channel != Channel) return;
    // Copied before the loop, because a listener to a received line can disconnect and so drop the
    // client.
    const std::string me = _chatClient->UserId();
    for (const backend::ChatLine& line : lines) {
        if (_userData->ChatBlockInfo()->IsBlock(line.sender)) continue;
        // A speaker that cannot be shown in full could pass for someone else's: the server refuses those.
        if (!ChatSpeakerName(line.text)) continue;
        Msg_Chat chat;
        chat.PlayfabID = line.sender;
        chat.SetMessages(line.text);
        // The sender's id decides this, not the name written in the line.
        chat.Me = line.sender == me;
        SendMessage<Event_Chat_ReceiveText>(std::move(chat));
    }
}
