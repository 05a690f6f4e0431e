/*
 * Stands between a client and its real connection and lets tests spoil chosen requests. Each
 * request is first listed and matched against the faults in FaultFor; then it is either answered
 * here or passed to the inner connection. Answers to calls and downloads, real or made up, go
 * through Late into a queue that Poll empties, so handlers run only inside Poll, never during
 * Send.
 */
#include "backend/support/FaultyConnection.h"

#include <algorithm>

namespace backend {
namespace {

class ClosedSocket : public ChatSocket {
    void Send(std::string) override {}
    Received Receive() override { return {.closed = true}; }
};

// An empty body part is found in every body, so it matches all requests, as an empty call does.
bool Matches(const Request& request, std::string_view call, std::string_view bodyPart) {
    return (call.empty() || request.call == call) && request.body.find(bodyPart) != std::string::npos;
}

}  // namespace

int FaultyConnection::Count(std::string_view call, std::string_view bodyPart) const {
    return static_cast<int>(
        std::ranges::count_if(_requests, [&](const Request& request) { return Matches(request, call, bodyPart); }));
}

// The first fault in the order of adding that matches and is not used up wins. With skip 1 and
// times 2, the first match passes, the second and third are hit, and the fourth passes again. A
// request that one fault skips may still be taken by a later one.
Fault FaultyConnection::FaultFor(const Request& request) {
    _requests.push_back(request);
    for (Fault& fault : _faults) {
        if (fault.times == 0 || !Matches(request, fault.call, fault.bodyPart)) continue;
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        --fault.times;
        return fault;
    }
    return {};
}

template <class Answer>
std::function<void(Answer)> FaultyConnection::Late(int polls, std::function<void(Answer)> handler) {
    // The due poll is fixed when the request is made, not when its answer comes. After four polls,
    // a delay of 2 makes it due at poll 7, and a delay of 0 at poll 5.
    return [this, handler, due = _polls + 1 + polls](Answer answer) {
        _held.push_back({due, [handler, answer] { handler(answer); }});
    };
}

void FaultyConnection::Send(Request request, AnswerHandler handler) {
    const Fault fault = FaultFor(request);
    const AnswerHandler late = Late(fault.latePolls, handler);
    if (fault.error) return late(ErrorAnswer(*fault.error));
    if (fault.answer) return late(*fault.answer);
    // The request still goes to the inner connection, and only its answer is replaced.
    const auto lost = [late](const std::string&) { late(ErrorAnswer({ErrorCode::ConnectionFailed, "No answer."})); };
    _inner->Send(std::move(request), fault.losesAnswer ? lost : late);
}

void FaultyConnection::Get(const std::string& url, DownloadHandler handler) {
    Download({.call = Fault::Download, .body = url}, std::move(handler),
             [&](const DownloadHandler& late) { _inner->Get(url, late); });
}

void FaultyConnection::GetOwn(const std::string& address, const std::string& token, DownloadHandler handler) {
    Download({.call = Fault::Download, .token = token, .body = address}, std::move(handler),
             [&](const DownloadHandler& late) { _inner->GetOwn(address, token, late); });
}

void FaultyConnection::Download(const Request& request, DownloadHandler handler,
                                const std::function<void(const DownloadHandler&)>& fetch) {
    const Fault fault = FaultFor(request);
    const DownloadHandler late = Late(fault.latePolls, std::move(handler));
    // With an error alone the answer is empty, which tells the handler that the download failed.
    if (fault.error || fault.answer) return late(fault.answer);
    fetch(late);
}

void FaultyConnection::Poll() {
    ++_polls;
    _inner->Poll();
    // The queue is emptied before the loop, because a handler may send again and add to it.
    // Answers not yet due go back in their order.
    for (Held& held : std::exchange(_held, {})) {
        if (held.duePoll <= _polls) {
            held.deliver();
        } else {
            _held.push_back(std::move(held));
        }
    }
}

std::unique_ptr<ChatSocket> FaultyConnection::OpenChat() {
    if (FaultFor({.call = Fault::Chat}).error) return std::make_unique<ClosedSocket>();
    return _inner->OpenChat();
}

}  // namespace backend
