#include "backend/server/ChatThreads.h"

#include <boost/asio/post.hpp>

namespace backend {

void ChatOutbox::Put(std::weak_ptr<ChatConnection> session, Kind kind, std::shared_ptr<const std::string> frame) {
    const std::lock_guard lock(_mutex);
    _items.push_back({std::move(session), kind, std::move(frame)});
    if (_items.size() == 1) asio::post(_context, [this] { Deliver(); });
}

void ChatOutbox::Deliver() {
    {
        const std::lock_guard lock(_mutex);
        std::swap(_items, _delivering);
    }
    for (Item& item : _delivering) {
        const std::shared_ptr<ChatConnection> session = item.session.lock();
        if (!session) continue;
        switch (item.kind) {
            case Kind::Send: session->Send(std::move(item.frame)); break;
            case Kind::Close: session->Close(); break;
            case Kind::SignedIn: session->OnSignedIn(); break;
            case Kind::Heard: session->OnHeard(); break;
        }
    }
    _delivering.clear();
}

ChatThreads::ChatThreads(asio::io_context& hub, size_t count) : _hub(hub) {
    if (count == 0) _onHub.emplace(hub);
    for (size_t index = 0; index < count; ++index) {
        Own& own = *_own.emplace_back(std::make_unique<Own>());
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
