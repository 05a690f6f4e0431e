#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <mutex>
#include <thread>

#include "backend/service/chat/ChatHub.h"

namespace backend {

namespace asio = boost::asio;

/// A chat session as its thread sees it: besides the hub's calls, it hears when the hub has taken its last frame, and
/// only then reads the next, so that what the hub answers to one frame goes out before anything that follows it.
class ChatConnection : public ChatPeer {
public:
    virtual void OnHeard() = 0;
};

/// The hub's calls to the chat sessions of one thread. They cross over together once the hub's step is over, or in
/// parts of a line for many, so that a line for everybody costs the hub a few hand-overs a thread, and each session
/// takes them in the order that the hub made them.
class ChatOutbox {
public:
    ChatOutbox(asio::io_context& hub, asio::io_context& context) : _hub(hub), _context(context) {}

    enum class Kind { Send, Close, SignedIn, Heard };
    /// On the hub's thread. Goes nowhere once the session is gone.
    void Put(std::weak_ptr<ChatConnection> session, Kind kind, std::shared_ptr<const std::string> frame = {});

private:
    struct Item {
        std::weak_ptr<ChatConnection> session;
        Kind kind;
        /// Among the batch's frames.
        size_t frame;
    };
    struct Frame {
        std::shared_ptr<const std::string> text;
        size_t sessions = 0;
    };
    /// Each frame once, however many sessions it goes to.
    struct Batch {
        std::vector<Item> items;
        std::vector<Frame> frames;
    };

    /// On the hub's thread.
    void Hand();
    /// On the sessions' thread.
    void Deliver();

    asio::io_context& _hub;
    asio::io_context& _context;
    /// Only the hub's thread touches it.
    Batch _gathering;
    std::mutex _mutex;
    std::vector<Batch> _handed;
    std::vector<Batch> _delivering;
};

/// The hub's end of a session on another thread.
class ChatLink : public ChatPeer {
public:
    ChatLink(ChatOutbox& outbox, std::weak_ptr<ChatConnection> session)
        : _outbox(outbox), _session(std::move(session)) {}

    void Send(std::shared_ptr<const std::string> frame) override {
        _outbox.Put(_session, ChatOutbox::Kind::Send, std::move(frame));
    }
    void Close() override { _outbox.Put(_session, ChatOutbox::Kind::Close); }
    void OnSignedIn() override { _outbox.Put(_session, ChatOutbox::Kind::SignedIn); }
    /// After the hub's answers to the session's last frame.
    void Heard() { _outbox.Put(_session, ChatOutbox::Kind::Heard); }

private:
    ChatOutbox& _outbox;
    const std::weak_ptr<ChatConnection> _session;
};

/// The threads that chat sessions run on, beside the server's own, which keeps the hub: a line goes out to the
/// listeners of each thread at once. Without threads, the sessions run on the hub's.
class ChatThreads {
public:
    ChatThreads(asio::io_context& hub, size_t count);
    /// Stops the threads. Their sessions end as the threads' loops are destroyed.
    ~ChatThreads();

    struct Thread {
        Thread(asio::io_context& hub, asio::io_context& context) : context(context), outbox(hub, context) {}

        asio::io_context& context;
        ChatOutbox outbox;
    };

    asio::io_context& Hub() const { return _hub; }
    /// In turn.
    Thread& Next();

private:
    struct Own {
        explicit Own(asio::io_context& hub) : thread(hub, context) {}

        asio::io_context context{1};
        asio::executor_work_guard<asio::io_context::executor_type> working = asio::make_work_guard(context);
        Thread thread;
        std::jthread runner;
    };

    asio::io_context& _hub;
    std::vector<std::unique_ptr<Own>> _own;
    std::optional<Thread> _onHub;
    size_t _next = 0;
};

}  // namespace backend
