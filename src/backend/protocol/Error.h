#pragma once

#include <map>
#include <string>
#include <vector>

namespace backend {

struct ErrorCode {
    /// No answer came, or none that could be read.
    static constexpr int ConnectionFailed = 2;
    static constexpr int InvalidRequest = 1000;
    static constexpr int AccountNotFound = 1001;
    /// The details hold one entry: the reason, with "Indefinite" or the UTC end as "yyyy/MM/dd HH:mm:ss".
    static constexpr int AccountBanned = 1002;
    static constexpr int NameNotAvailable = 1058;
    static constexpr int NotAuthenticated = 1074;
    static constexpr int LimitExceeded = 1130;
    static constexpr int ScriptNotFound = 1136;
    /// The service cannot reach its database or is overloaded; the call may be made again.
    static constexpr int Unavailable = 1200;
    /// Another sign-in has written "SI" since this one did, so this one may no longer write data or claim mail.
    static constexpr int SessionReplaced = 1201;
    static constexpr int MailNotFound = 1202;
    static constexpr int InboxFull = 1203;
    static constexpr int AlreadyLinked = 1204;
};

struct Error {
    int code = 0;
    std::string message;
    std::map<std::string, std::vector<std::string>> details;

    /// One line for the log.
    std::string Report() const;
};

}  // namespace backend
