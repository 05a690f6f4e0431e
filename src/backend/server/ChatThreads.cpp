#include "backend/server/ChatThreads.h"

#include <boost/asio/post.hpp>

namespace backend {
namespace {

/// A line for many sessions crosses over in parts, which the thread starts on while the hub hands out the rest.
constexpr size_t HandOverItems = 64;

}  // namespace

void ChatOutbox::Put(std::weak_ptr<ChatConnection> session, Kind kind, std::shared_ptr<const std::string> frame) {
    if (_gathering.items.empty()) asio::post(_hub, [this] { Hand(); });
    std::vector<Frame>& frames = _gathering.frames;
    if (frame) {
        // The hub hands a line to its listeners one after the other.
        if (frames.empty() || frames.back().text != frame) frames.push_back({std::move(frame)});
        ++frames.back().sessions;
    }
    _gathering.items.push_back({std::move(session), kind, frames.size() - 1});
    if (_gathering.items.size() == HandOverItems) Hand();
}

void ChatOutbox::Hand() {
    if (_gathering.items.empty()) return;
    const size_t items = _gathering.items.size();
    bool waking = false;
    {
        const std::lock_guard lock(_mutex);
        waking = _handed.empty();
        _handed.push_back(std::exchange(_gathering, {}));
    }
    _gathering.items.reserve(items);
    if (waking) asio::post(_context, [this] { Deliver(); });
}

void ChatOutbox::Deliver() {
    {
        const std::lock_guard lock(_mutex);
        std::swap(_handed, _delivering);
    }
    for (Batch& batch : _delivering) {
        // A copy for this thread's sessions alone, so that threads do not take turns at the count of its users.
        for (Frame& frame : batch.frames) {
            if (frame.sessions > 1) frame.text = std::make_shared<const std::string>(*frame.text);
        }
        for (Item& item : batch.items) {
            const std::shared_ptr<ChatConnection> session = item.session.lock();
            if (!session) continue;
            switch (item.kind) {
                case Kind::Send: session->Send(batch.frames[item.frame].text); break;
                case Kind::Close: session->Close(); break;
                case Kind::SignedIn: session->OnSignedIn(); break;
                case Kind::Heard: session->OnHeard(); break;
            }
        }
    }
    _delivering.clear();
}

ChatThreads::ChatThreads(asio::io_context& hub, size_t count) : _hub(hub) {
    if (count == 0) _onHub.emplace(hub, hub);
    for (size_t index = 0; index < count; ++index) {
        Own& own = *_own.emplace_back(std::make_unique<Own>(hub));
        own.runner = std::jthread([&context = own.context] { context.run(); });
    }
}

ChatThreads::~ChatThreads() {
    for (const auto& own : _own) {
        own->context.stop();
        own->runner.join();
    }
}

ChatThreads::Thread& ChatThreads::Next() {
    if (_onHub) return *_onHub;
    return _own[_next++ % _own.size()]->thread;
}

}  // namespace backend
