#include "ui/base/Requests.h"

#include "frame/bus/MessageManager.h"
#include "frame/format/Strings.h"
#include "frame/text/Extension_Text.h"
#include "frame/text/TextManager.h"
#include "ui/base/Items.h"

namespace {

Msg_CommonPopup Dialog(std::string content, std::function<void()> onAccept) {
    return {.Title = TextManager::GetText(TextManager::Text_Notice),
            .Content = std::move(content),
            .Yes = TextManager::GetText(TextManager::Text_Yes),
            .No = TextManager::GetText(TextManager::Text_No),
            .Callback = [onAccept = std::move(onAccept)](bool accepted) {
                if (accepted && onAccept) onAccept();
            }};
}

}  // namespace

void ShowToast(int textId) { MessageManager::SendMessage<MessageID::Call_ToastMessage>(TextManager::GetText(textId)); }

void ShowLackToast(Type_Item item) {
    MessageManager::SendMessage<MessageID::Call_ToastMessage>(
        Format(TextManager::GetText(TextManager::Text_Toast_CommonCurrencyLack), ToText(item)));
}

void OpenPopup(std::string name, std::any data) {
    MessageManager::SendMessage<MessageID::Call_Popup_Open>({.PopupName = std::move(name), .Data = std::move(data)});
}

void ClosePopup(std::string name) { MessageManager::SendMessage<MessageID::Call_Popup_Close>(std::move(name)); }

void ShowNotice(std::string content, std::function<void()> onOk) {
    MessageManager::SendMessage<MessageID::Call_Popup_Ok>(Dialog(std::move(content), std::move(onOk)));
}

void AskYesNo(std::string content, std::function<void()> onYes) {
    MessageManager::SendMessage<MessageID::Call_Popup_YesNo>(Dialog(std::move(content), std::move(onYes)));
}

void PlaySound(std::string clip) { MessageManager::SendMessage<MessageID::Call_Audio_SFX>(std::move(clip)); }

void PlayFx(std::string name, const QQuickItem* at) {
    MessageManager::SendMessage<MessageID::Call_UI_Fx>({.FxName = std::move(name), .Position = StagePosition(at)});
}
