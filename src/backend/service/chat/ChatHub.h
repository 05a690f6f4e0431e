#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "backend/protocol/Records.h"
#include "backend/service/Service.h"
#include "backend/service/chat/ChatLog.h"

namespace backend {

class Arguments;

/// The service's end of one chat connection. Its functions must not call back into the hub.
class ChatPeer {
public:
    virtual ~ChatPeer() = default;
    /// The same frame goes to many peers.
    virtual void Send(std::shared_ptr<const std::string> frame) = 0;
    /// Ends the connection once the frames have gone out. The hub has forgotten the peer.
    virtual void Close() = 0;
    virtual void OnSignedIn() {}
};

/// Speaks the chat protocol with the peers of one instance, on the thread to which the service posts.
/// It must outlive the steps that the service posts for it.
class ChatHub {
public:
    using MemberId = uint64_t;

    static constexpr int HistoryLines = 20;
    static constexpr size_t MaxFrameBytes = 4096;

    explicit ChatHub(Service& service);

    /// The peer must live until it leaves or is closed.
    MemberId Join(ChatPeer& peer, std::string address);
    void Receive(MemberId id, std::string frame);
    void Leave(MemberId id) { _members.erase(id); }

    /// Hands out the lines that are new in the log, whichever instance wrote them.
    void Refresh();

private:
    struct Member {
        ChatPeer* peer;
        std::string address;
        /// Empty until signed in.
        std::string account;
        std::string appVersion;
        bool subscribed = false;
        /// Frames wait while the service works on an earlier one, which keeps a player's lines in order.
        bool busy = false;
        std::vector<std::string> waiting;
    };

    void Advance(MemberId id);
    void Handle(MemberId id, Member& member, const std::string& frame);
    void SignIn(MemberId id, const Arguments& arguments);
    void Subscribe(Member& member, const Arguments& arguments);
    void Publish(MemberId id, Member& member, const Arguments& arguments);
    /// `done` follows a success, even when the member has left meanwhile.
    void RunFor(MemberId id, Service::Work work, std::function<void()> done);
    void Refuse(MemberId id, const Error& error);
    void EndRefresh();
    /// Sends away the members whose accounts were banned or deleted, before the tail's lines reach anyone.
    void CutOffExcluded(const ChatLog::Tail& tail);
    void Broadcast(const std::vector<ChatLine>& lines);

    Service& _service;
    std::unordered_map<MemberId, Member> _members;
    MemberId _lastMember = 0;

    std::deque<ChatLine> _history;
    /// The last line handed out; none before the log was first read.
    std::optional<int64_t> _lastLine;
    /// The count of exclusions that the members have been checked against; none before the log was first read.
    std::optional<int64_t> _exclusions;
    bool _refreshing = false;
    bool _refreshAgain = false;
};

}  // namespace backend
