/*
 * Fills the account and chat messages from ids, consents and raw texts.
 */
#include "frame/messages/OnlineMessages.h"

#include "frame/define/GameDefine.h"
#include "frame/format/Strings.h"

void PlayFabInfo::SetPlayFabID(std::string id) {
    PlayFabID = std::move(id);
    GameDefine::SetSaveKey_Save(PlayFabID);
}

void PlayFabInfo::SetTerms(const TermsInfo& info) {
    // Both consents are needed; one alone leaves Terms false.
    Terms = info.PPYes && info.TOSYes;
    Push = info.Push;
    NightPush = info.NightPush;
}

void Msg_Chat::SetMessages(std::string_view wireText) {
    const std::vector<std::string> parts = Split(wireText, '|');
    if (parts.size() > 2) {
        // Cut from the wire text, not taken from the pieces, so that later bars survive:
        // "Ann|p1|a|b" gives the message "a|b".
        _message = wireText.substr(parts[0].size() + 1 + parts[1].size() + 1);
        ProfilePhotoString = parts[1];
    } else {
        _message = parts.size() == 2 ? parts[1] : "";
    }
    UserName = parts[0];
}

void Msg_ChatUser::SetUserName(std::string_view displayName) {
    // An empty name leaves the earlier one in place.
    if (displayName.empty()) return;
    const std::vector<std::string> words = Split(displayName, ' ');
    // "3 Ann" gives "Ann".
    _userName = words[words.size() > 1 ? 1 : 0];
}
