/*
 * Passes news, chat reports and the chat block list between the game and the backend. The block
 * list is stored as JSON under one user data key, read back from it, and handed on as an event.
 * Failed reads are shown to the player, while failed reports and writes are only logged.
 */
#include "frame/bus/Requests.h"
#include "frame/text/TextManager.h"
#include "online/playfab/PlayFabController.h"
#include "rules/Data_ChatBlockInfo.h"
#include "rules/Data_News.h"

using enum MessageID;
using backend::DataKey::ChatBlockInfos;

void PlayFabController::PlayFabGetNews() {
    _client.GetNews().Then(
        [this](const std::vector<backend::NewsItem>& items) {
            const auto news = std::make_shared<Data_News>();
            for (const backend::NewsItem& item : items) news->Add(item.timestamp, item.title, item.body);
            SendMessage<Event_PlayFab_News>(news);
        },
        ShowError());
}

void PlayFabController::PlayFabReportChatUser(const Msg_ChatUser& user) {
    _client.ReportPlayer(user.PlayFabID, "[chat]:" + user.ChatMessage)
        .Then([] { ShowToast(TextManager::Text_Toast_Report); }, LogError());
}

void PlayFabController::PlayFabSetChatBlockInfos(const std::shared_ptr<Data_ChatBlockInfo>& list) {
    if (list) WriteUserData(ChatBlockInfos, list->ToJson());
}

void PlayFabController::PlayFabGetChatBlockInfos() {
    _client.GetUserData({ChatBlockInfos})
        .Then([this](const backend::Values& data) { SendChatBlockInfos(data); }, ShowError());
}

void PlayFabController::SendChatBlockInfos(const backend::Values& data) {
    // A missing or unreadable list sends no event, so that it is not mistaken for an empty one.
    if (!data.contains(ChatBlockInfos)) return;
    if (const auto list = Data_ChatBlockInfo::FromJson(data.at(ChatBlockInfos))) {
        SendMessage<Event_User_ChatBlockInfoUpate>(std::make_shared<Data_ChatBlockInfo>(*list));
    }
}
