#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/messages/Forward.h"

/// What the player agreed to on the terms panel.
struct TermsInfo {
    /// The privacy policy.
    bool PPYes = false;
    /// The terms of service.
    bool TOSYes = false;
    bool Push = false;
    bool NightPush = false;
};

/// The signed-in account.
struct PlayFabInfo {
    std::string PlayFabID;
    std::string DisplayName;
    bool Terms = false;
    bool Push = false;
    bool NightPush = false;
    /// The profile photo text last sent to the backend.
    std::string Avatar;
    /// Null until the cloud load.
    std::shared_ptr<Data_Save> SaveData;
    bool IsMaster = false;

    /// Also makes the id the local save key.
    void SetPlayFabID(std::string id);
    void SetTerms(const TermsInfo& info);
};

/// An entry of the chat block list.
struct BlockInfo {
    std::string Name;
    /// The account id, by which entries are matched.
    std::string PFID;
};

/// A board request, and its answer.
struct Msg_Rank {
    /// One of Name_ScoreBoard.
    std::string BoardName;
    /// The score to submit.
    int Value = 0;
    SharedList<Data_Rank> Ranks;
    /// Fetch the player's own rank after submitting.
    bool MyRankRequest = false;
};

/// Three parallel lists, an entry an opponent.
struct Msg_PvPOtherInfo {
    std::vector<std::string> PlayfabIDs;
    std::vector<std::string> DisplayName;
    /// PvP points.
    std::vector<int> Values;
};

struct Msg_NicknameCheck {
    std::string Nickname;
    std::function<void(const std::string& nickname, bool accepted)> ResultCallBack;
};

/// One received chat line.
class Msg_Chat {
public:
    std::string PlayfabID;
    std::string UserName;
    std::string ProfilePhotoString;
    bool Me = false;

    const std::string& Messages() const { return _message; }
    /// Takes "name|photo|text" or "name|text" apart; the text may hold further bars.
    void SetMessages(std::string_view wireText);

private:
    std::string _message;
};

/// The author of a chat line, for the user menu and for reports.
class Msg_ChatUser {
public:
    std::string PlayFabID;
    std::string ChatMessage;

    const std::string& UserName() const { return _userName; }
    /// Keeps the word after the rank of a chat display name, or the whole of a name without a blank.
    void SetUserName(std::string_view displayName);

private:
    std::string _userName;
};
