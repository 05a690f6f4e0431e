#pragma once

#include <deque>
#include <string>

#include "backend/protocol/Connection.h"

namespace backend {

struct Fault {
    /// The names under which downloads and chat connections are matched and listed.
    static constexpr char Download[] = "Download";
    static constexpr char Chat[] = "Chat";

    /// One of the names in Call, or one of the two above. Empty matches every call.
    std::string call;
    /// Matches only requests whose body holds this text, such as "SaveTime".
    std::string bodyPart;
    /// Lets that many matching calls pass first.
    int skip = 0;
    int times = 1;

    /// Answers with this error, and the service never sees the call. A download fails; a chat connection is closed.
    std::optional<Error> error;
    /// Answers with this text, and the service never sees the call.
    std::optional<std::string> answer;
    /// The service carries the call out, and the error ConnectionFailed comes in place of its answer.
    bool losesAnswer = false;
    /// Holds the answer back for that many polls, so later answers overtake it.
    int latePolls = 0;
};

/// Makes chosen calls fail or arrive late, and lists all of them.
class FaultyConnection : public Connection {
public:
    explicit FaultyConnection(std::unique_ptr<Connection> inner) : _inner(std::move(inner)) {}

    void Add(Fault fault) { _faults.push_back(std::move(fault)); }
    void ClearFaults() { _faults.clear(); }

    /// Everything asked so far. The body of a download is its address.
    const std::vector<Request>& Requests() const { return _requests; }
    int Count(std::string_view call, std::string_view bodyPart = {}) const;

    void Send(Request request, AnswerHandler handler) override;
    void Get(const std::string& url, DownloadHandler handler) override;
    void GetOwn(const std::string& address, const std::string& token, DownloadHandler handler) override;
    void Poll() override;
    std::unique_ptr<ChatSocket> OpenChat() override;
    bool NeedsNetwork() const override { return _inner->NeedsNetwork(); }

private:
    struct Held {
        int64_t duePoll;
        std::function<void()> deliver;
    };

    /// Lists the request. A fault that does nothing when none applies.
    Fault FaultFor(const Request& request);
    void Download(const Request& request, DownloadHandler handler,
                  const std::function<void(const DownloadHandler&)>& fetch);
    template <class Answer>
    std::function<void(Answer)> Late(int polls, std::function<void(Answer)> handler);

    std::unique_ptr<Connection> _inner;
    std::vector<Fault> _faults;
    std::vector<Request> _requests;
    std::deque<Held> _held;
    int64_t _polls = 0;
};

}  // namespace backend
