/*
 * Turns plain function calls into messages on the bus, so a caller needs neither the message ids
 * nor the payload fields. Each function passes its payload to MessageManager::SendMessage and
 * returns nothing, so a dialog's answer can only come back through the callback in the payload.
 * ShowNotice and AskYesNo share one helper for title and button texts, while ShowFatal fills its
 * own payload.
 */
#include "frame/bus/Requests.h"

#include "engine/Device.h"
#include "frame/bus/MessageManager.h"
#include "frame/format/Strings.h"
#include "frame/text/Extension_Text.h"
#include "frame/text/TextManager.h"

namespace {

// Both button texts are filled in for either dialog; the MessageID that the caller sends with the
// result tells the two apart. `closed` may be empty and is passed on as it is.
Msg_CommonPopup Notice(std::string content, std::function<void(bool)> closed) {
    return {.Title = TextManager::GetText(TextManager::Text_Notice),
            .Content = std::move(content),
            .Yes = TextManager::GetText(TextManager::Text_Yes),
            .No = TextManager::GetText(TextManager::Text_No),
            .Callback = std::move(closed)};
}

}  // namespace

void ShowToast(int textId) { MessageManager::SendMessage<MessageID::Call_ToastMessage>(TextManager::GetText(textId)); }

void ShowLackToast(const std::string& name) {
    MessageManager::SendMessage<MessageID::Call_ToastMessage>(
        Format(TextManager::GetText(TextManager::Text_Toast_CommonCurrencyLack), name));
}

void ShowLackToast(Type_Item item) { ShowLackToast(ToText(item)); }

void OpenPopup(std::string name, std::any data) {
    MessageManager::SendMessage<MessageID::Call_Popup_Open>({.PopupName = std::move(name), .Data = std::move(data)});
}

void ClosePopup(std::string name) { MessageManager::SendMessage<MessageID::Call_Popup_Close>(std::move(name)); }

void ShowNotice(std::string content, std::function<void(bool)> closed) {
    MessageManager::SendMessage<MessageID::Call_Popup_Ok>(Notice(std::move(content), std::move(closed)));
}

void AskYesNo(std::string content, std::function<void()> onYes) {
    MessageManager::SendMessage<MessageID::Call_Popup_YesNo>(
        Notice(std::move(content), [onYes = std::move(onYes)](bool accepted) {
            // The second test is needed because calling an empty std::function throws
            // std::bad_function_call.
            if (accepted && onYes) onYes();
        }));
}

void ShowFatal(std::string title, std::string content) {
    // Yes and No are not named here and so keep their defaults. The callback ignores its argument,
    // so either answer quits.
    MessageManager::SendMessage<MessageID::Call_Popup_Ok>({.Title = std::move(title),
                                                           .Content = std::move(content),
                                                           .Callback = [](bool) { Device::Current().system.Quit(); },
                                                           .Quit = true});
}

void PlaySound(std::string clip) { MessageManager::SendMessage<MessageID::Call_Audio_SFX>(std::move(clip)); }
