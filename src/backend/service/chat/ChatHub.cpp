/*
 * Runs the chat of one service instance, from a peer's frames to the lines sent out. Receive
 * queues a frame and Advance handles a member's frames one at a time, pausing while RunFor has the
 * service work on the store and resuming in its completion step. A published line is not sent out
 * directly: it goes into the log, and Refresh reads it back from there along with the lines of
 * other instances. Members can leave between a step and its completion, so completions carry the
 * member's id and look it up again.
 */
#include "backend/service/chat/ChatHub.h"

#include "backend/service/calls/Arguments.h"
#include "backend/service/records/Accounts.h"
#include "backend/service/records/Title.h"
#include "backend/service/records/Tokens.h"
#include "frame/text/ChatSpeaker.h"

namespace backend {
namespace {

/// Room for a name line, a photo and 50 characters.
constexpr size_t MaxLineBytes = 512;
// Counts the frames not yet begun; the one being worked on has already left the queue.
constexpr size_t MaxWaitingFrames = 32;

std::shared_ptr<const std::string> Frame(const Json& message) { return std::make_shared<std::string>(ToText(message)); }

std::shared_ptr<const std::string> LinesFrame(const std::vector<ChatLine>& lines) {
    return Frame({{"op", "messages"}, {"channel", ChatChannel}, {"lines", lines}});
}

void RequireChannel(const Arguments& arguments) {
    Require(arguments.Text("channel", MaxKeyBytes) == ChatChannel, "There is no such channel.");
}

}  // namespace

// The first refresh fills the history from the log and sets the point from which later ones read
// on.
ChatHub::ChatHub(Service& service) : _service(service) { Refresh(); }

ChatHub::MemberId ChatHub::Join(ChatPeer& peer, std::string address) {
    // Ids count up and are not given out again, so a late completion for a member that left cannot
    // reach a newer one.
    _members.emplace(++_lastMember, Member{&peer, std::move(address)});
    return _lastMember;
}

void ChatHub::Receive(MemberId id, std::string frame) {
    const auto found = _members.find(id);
    if (found == _members.end()) return;
    // The frame that finds the queue full is dropped. A signed-in member gets the error and stays,
    // while one that has not signed in is also disconnected by Refuse.
    if (found->second.waiting.size() >= MaxWaitingFrames) {
        return Refuse(id, {ErrorCode::LimitExceeded, "Too many requests."});
    }
    found->second.waiting.push_back(std::move(frame));
    Advance(id);
}

void ChatHub::Advance(MemberId id) {
    // The member is looked up anew on each turn, because Handle and Refuse can erase it and leave
    // the reference dangling.
    for (auto found = _members.find(id); found != _members.end(); found = _members.find(id)) {
        Member& member = found->second;
        if (member.busy || member.waiting.empty()) return;
        const std::string frame = std::move(member.waiting.front());
        member.waiting.erase(member.waiting.begin());
        try {
            Handle(id, member, frame);
        } catch (const Refusal& refusal) {
            Refuse(id, refusal.error);
        }
    }
}

void ChatHub::Handle(MemberId id, Member& member, const std::string& frame) {
    const int64_t now = _service.Now();
    // Charged before the size check and the parsing, so that frames refused by those count against
    // the address too.
    _service.Limits().addressCalls.Charge(member.address, now);
    Require(frame.size() <= MaxFrameBytes, "The frame is too large.");
    const Json message = ParseJson(frame);
    const Arguments arguments(message);
    const std::string operation = arguments.Text("op", MaxKeyBytes);
    // The account is set once, by a successful sign-in. A later "connect" falls through to the
    // unknown operations, so a connection cannot change its account.
    if (member.account.empty()) {
        if (operation != "connect") throw Refusal(ErrorCode::NotAuthenticated, "Please connect first.");
        SignIn(id, arguments);
    } else if (operation == "subscribe") {
        Subscribe(member, arguments);
    } else if (operation == "publish") {
        // This limit goes by account, so several connections of one player share it.
        _service.Limits().accountChatLines.Charge(member.account, now);
        Publish(id, member, arguments);
    } else {
        // Being connected is being online, and nobody is shown who is.
        Require(operation == "online", "There is no such operation.");
    }
}

void ChatHub::SignIn(MemberId id, const Arguments& arguments) {
    Require(arguments.Text("appId", MaxKeyBytes) == _service.GetSettings().chatAppId,
            "There is no such chat application.");
    Require(arguments.Text("region", MaxKeyBytes) == ChatRegion, "There is no such region.");
    const std::string account = arguments.Text("username", MaxKeyBytes);
    const std::string token = arguments.Text("token", MaxFrameBytes);
    // The version that signed in, for the lines that follow: maintenance and old versions stop chat as well.
    auto appVersion = std::make_shared<std::string>();
    // The work hands the version to the completion through the shared string. The member gets its
    // account only after success, so a failed sign-in finds it still empty and Refuse closes the
    // connection.
    RunFor(
        id,
        [account, token, appVersion](Store& store) {
            const Caller caller = Tokens::Authenticate(store, token, Tokens::Purpose::Chat);
            if (caller.account != account) {
                throw Refusal(ErrorCode::NotAuthenticated, "The token belongs to another account.");
            }
            Title::RequireOpen(store, account, caller.appVersion, false);
            *appVersion = caller.appVersion;
        },
        [this, id, account, appVersion] {
            const auto found = _members.find(id);
            if (found == _members.end()) return;
            Member& member = found->second;
            member.account = account;
            member.appVersion = *appVersion;
            member.peer->OnSignedIn();
            member.peer->Send(Frame({{"op", "connected"}, {"userId", account}}));
        });
}

void ChatHub::Subscribe(Member& member, const Arguments& arguments) {
    RequireChannel(arguments);
    // A negative number asks for nothing and a large one for all there is: 50 becomes 20 when 20
    // lines are held.
    const auto count = std::clamp<ptrdiff_t>(arguments.Int("history"), 0, std::ssize(_history));
    // The member is marked as subscribed even when it wants no history, and a repeated
    // subscription does not send the history again.
    if (std::exchange(member.subscribed, true) || count == 0) return;
    member.peer->Send(LinesFrame({_history.end() - count, _history.end()}));
}

void ChatHub::Publish(MemberId id, Member& member, const Arguments& arguments) {
    RequireChannel(arguments);
    // The sender is the account that signed in; nothing in the frame can name another.
    const ChatLine line{member.account, arguments.Text("text", MaxLineBytes)};
    Require(!line.text.empty(), "The line is empty.");
    // The checks run with every line, in the same work as the append, so a ban or a closed title
    // also stops members who signed in earlier. Success sends no answer of its own: the sender, if
    // subscribed, sees the line come back through Refresh.
    RunFor(
        id,
        [line, appVersion = member.appVersion](Store& store) {
            Title::RequireOpen(store, line.sender, appVersion, false);
            Accounts::RequireAdmitted(store, line.sender);
            // Others are shown the speaker in full, so it cannot hide another name behind the sender's.
            Require(ChatSpeakerName(line.text) == Accounts::NameOf(store, line.sender),
                    "A line must speak in its sender's own name, on one line.");
            ChatLog::Append(store, line);
        },
        [this] { Refresh(); });
}

void ChatHub::RunFor(MemberId id, Service::Work work, std::function<void()> done) {
    // Must be set before control returns to Advance, whose loop would otherwise start the member's
    // next frame. The member must still be present here, or at() throws.
    _members.at(id).busy = true;
    _service.Run(std::move(work), [this, id, done](const std::optional<Error>& error) {
        if (!error) done();
        // Looked up only after `done`, since the member may have left during the work.
        const auto found = _members.find(id);
        if (found == _members.end()) return;
        found->second.busy = false;
        // Refuse may erase the member, so `found` is not used after this; Advance takes the id and
        // does nothing for a member that is gone.
        if (error) Refuse(id, *error);
        Advance(id);
    });
}

void ChatHub::Refuse(MemberId id, const Error& error) {
    const Member& member = _members.at(id);
    // Taken out of the member first, because Leave destroys the member while the peer is still to
    // be closed.
    ChatPeer& peer = *member.peer;
    peer.Send(Frame({{"op", "error"}, {"error", error}}));
    const bool lostAccount = error.code == ErrorCode::AccountBanned || error.code == ErrorCode::AccountNotFound;
    // An ordinary error leaves a signed-in member connected. Without an account, or with one that
    // is banned or gone, the connection ends.
    if (!member.account.empty() && !lostAccount) return;
    Leave(id);
    peer.Close();
}

void ChatHub::Refresh() {
    // A call during a running refresh only asks for another one afterwards, so five such calls
    // cause one more reading, not five. A call at rest clears the request.
    _refreshAgain = _refreshing;
    if (std::exchange(_refreshing, true)) return;
    const auto tail = std::make_shared<ChatLog::Tail>();
    // The first reading takes the newest 20 lines, later ones up to 1000 after the last line seen.
    // An empty log yields 0 as the last line, which still counts as having been read.
    _service.Run(
        [tail, lastLine = _lastLine](Store& store) {
            *tail = ChatLog::After(store, lastLine.value_or(0), lastLine ? ChatLog::KeptLines : HistoryLines);
        },
        [this, tail](const std::optional<Error>& error) {
            // The last line stays where it was, so the next refresh reads the same lines again.
            if (error) return EndRefresh();
            _lastLine = tail->lastId;
            if (_exclusions && *_exclusions != tail->exclusions) return CutOffExcluded(*tail);
            _exclusions = tail->exclusions;
            Broadcast(tail->lines);
            EndRefresh();
        });
}

// Each path through a refresh has to end here; otherwise `_refreshing` stays set and later calls
// never read the log.
void ChatHub::EndRefresh() {
    _refreshing = false;
    if (_refreshAgain) Refresh();
}

void ChatHub::CutOffExcluded(const ChatLog::Tail& tail) {
    // The refusal of each signed-in account, if any.
    const auto refusals = std::make_shared<std::map<std::string, std::optional<Error>>>();
    for (const auto& [id, member] : _members) {
        // The lookup itself creates an entry without a refusal, and connections of the same
        // account share it.
        if (!member.account.empty()) (*refusals)[member.account];
    }
    _service.Run(
        [refusals](Store& store) {
            // Each refusal is caught and kept, so that one excluded account does not end the check
            // of the others.
            for (auto& [account, refusal] : *refusals) {
                try {
                    Accounts::RequireAdmitted(store, account);
                } catch (const Refusal& excluded) {
                    refusal = excluded.error;
                }
            }
        },
        [this, refusals, tail](const std::optional<Error>& error) {
            // After a failure the next refresh looks again.
            if (!error) _exclusions = tail.exclusions;
            // Collected first, because Refuse erases from `_members` and would break the loop over
            // it. Members that signed in during the work have no entry unless their account was
            // already listed.
            std::vector<MemberId> excluded;
            for (const auto& [id, member] : _members) {
                const auto found = refusals->find(member.account);
                if (found != refusals->end() && found->second) excluded.push_back(id);
            }
            for (const MemberId id : excluded) Refuse(id, *refusals->at(_members.at(id).account));
            Broadcast(tail.lines);
            EndRefresh();
        });
}

void ChatHub::Broadcast(const std::vector<ChatLine>& lines) {
    if (lines.empty()) return;
    // The history grows even when nobody is subscribed, so that later subscribers find the lines.
    _history.insert(_history.end(), lines.begin(), lines.end());
    while (_history.size() > HistoryLines) _history.pop_front();
    const auto frame = LinesFrame(lines);
    for (const auto& [id, member] : _members) {
        if (member.subscribed) member.peer->Send(frame);
    }
}

}  // namespace backend
