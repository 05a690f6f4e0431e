/*
 * Turns a backend error into a dialog: a ban gets its own text, and other errors show their code
 * and message. Bans and the codes in EndsTheGame go to ShowFatal, where the caller's callback is
 * not used.
 */
#include "online/Dialogs.h"

#include "backend/protocol/Names.h"
#include "frame/bus/MessageManager.h"
#include "frame/bus/Requests.h"
#include "frame/format/Strings.h"
#include "frame/format/Tags.h"
#include "frame/text/TextManager.h"

namespace Dialogs {
namespace {

using backend::ErrorCode;

bool EndsTheGame(int code) {
    return code == ErrorCode::AccountNotFound || code == ErrorCode::NotAuthenticated ||
           code == ErrorCode::LimitExceeded || code == ErrorCode::ScriptNotFound;
}

std::string BanText(const backend::Error& error) {
    if (error.details.empty()) return {};
    // Only the first entry is read: its key is the reason, and the first of its values is the end.
    const auto& [reason, ends] = *error.details.begin();
    const std::string expiry = ends.empty() ? "" : ends.front();
    if (expiry == backend::IndefiniteBan) {
        return Format(TextManager::GetText(TextManager::Text_Msg_Banned_Forever), EscapeTags(reason));
    }
    const auto end = DateTime::TryParse(expiry);
    // An end that cannot be read leaves the date blank, and the reason is still shown.
    return Format(TextManager::GetText(TextManager::Text_Msg_Banned_Expire), EscapeTags(reason),
                  end ? end->ToLocal().ToString() : "");
}

}  // namespace

void BackendError(const backend::Error& error, std::function<void()> closed) {
    if (error.code == ErrorCode::AccountBanned) return ShowFatal(ErrorTitle, BanText(error));

    // The message is escaped so that tags inside it are not taken for markup like the line break
    // here.
    std::string content = Format("Server Error ({0})<br>{1}", error.code, EscapeTags(error.message));
    if (EndsTheGame(error.code)) return ShowFatal(ErrorTitle, std::move(content));
    const auto close = [closed = std::move(closed)](bool) {
        // Callers may leave the callback out, and calling an empty std::function throws.
        if (closed) closed();
    };
    MessageManager::SendMessage<MessageID::Call_Popup_Ok>(
        {.Title = ErrorTitle, .Content = std::move(content), .Callback = close, .Quit = true});
}

}  // namespace Dialogs
