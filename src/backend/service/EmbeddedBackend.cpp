/*
 * Runs the service inside the process, with connections that reach it by plain calls. The service
 * leaves its finishing steps in a mailbox, which a connection's Poll() and a chat socket's
 * Receive() empty on their caller's thread. Such a step only puts an answer into its connection's
 * list, or a frame into its socket, and Poll() runs the waiting handlers last. Connections and
 * sockets hold references to the shared core, so it must outlive them.
 */
#include "backend/service/EmbeddedBackend.h"

#include "backend/service/PatchFolder.h"
#include "backend/service/Service.h"
#include "backend/service/chat/ChatHub.h"

namespace backend {
namespace {

using Step = std::function<void()>;

// All calls and chat members of this process share this one address, so whatever is counted by
// address counts them together.
constexpr char OwnAddress[] = "embedded";

/// Steps that any thread leaves for the main loop.
class Mailbox {
public:
    void Post(Step step) {
        const std::lock_guard lock(_mutex);
        _steps.push_back(std::move(step));
    }

    /// Also runs the steps that these post.
    void Drain() {
        for (auto steps = Take(); !steps.empty(); steps = Take()) {
            for (const Step& step : steps) step();
        }
    }

private:
    // Empties the list under the lock but lets the steps run outside it: a step may call Post(),
    // which would otherwise lock a mutex that its own thread already holds.
    std::vector<Step> Take() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_steps, {});
    }

    std::mutex _mutex;
    std::vector<Step> _steps;
};

Settings SettingsOf(const EmbeddedBackend::Options& options) {
    // SQLite can make a missing database file, but not the folder that it lies in.
    std::filesystem::create_directories(options.folder);
    return {.database = options.database.empty() ? (options.folder / "backend.db").string() : options.database,
            .now = options.now,
            .titleId = options.titleId,
            .chatAppId = options.chatAppId,
            .threads = options.stepped ? 0 : 1,
            .patchFolder = options.folder / "patches"};
}

}  // namespace

struct EmbeddedBackend::Core {
    explicit Core(const Options& options)
        : service(SettingsOf(options), [this](Step step) { mailbox.Post(std::move(step)); }),
          hub(service),
          operatorCalls(service.GetSettings().database, options.now) {}

    /// Its steps only move answers and frames to where they wait for their connection; they run no game code.
    Mailbox mailbox;
    // Declared after the mailbox and so destroyed before it, because the service may post steps
    // until it is gone. The hub is built on the service and therefore follows it.
    Service service;
    ChatHub hub;
    // Works on the same database through a connection of its own, so it takes the address from the
    // settings, where an empty option has already become the folder's file.
    Operator operatorCalls;
};

// The public side serves the game and the private one the hub: the Send() that takes a string goes
// to the hub, and the one that takes a shared pointer comes from it.
class EmbeddedBackend::EmbeddedChatSocket : public ChatSocket, private ChatPeer {
public:
    explicit EmbeddedChatSocket(Core& core) : _core(core), _member(core.hub.Join(*this, OwnAddress)) {}
    // The hub was given a reference to this socket, so the member has to leave before the socket
    // goes.
    ~EmbeddedChatSocket() override { _core.hub.Leave(_member); }

    void Send(std::string frame) override { _core.hub.Receive(_member, std::move(frame)); }

    Received Receive() override {
        _core.mailbox.Drain();
        // Frames are handed out once, while the closed mark stays set for later calls.
        return {std::exchange(_frames, {}), _closed};
    }

private:
    void Send(std::shared_ptr<const std::string> frame) override { _frames.push_back(*frame); }
    void Close() override { _closed = true; }

    Core& _core;
    ChatHub::MemberId _member;
    std::vector<std::string> _frames;
    bool _closed = false;
};

class EmbeddedBackend::EmbeddedConnection : public Connection {
public:
    EmbeddedConnection(Core& core, std::unique_ptr<Downloader> web) : _core(core), _web(std::move(web)) {}

    void Send(Request request, AnswerHandler handler) override {
        _core.service.Call(std::move(request), OwnAddress, Deferred(std::move(handler)));
    }

    void Get(const std::string& url, DownloadHandler handler) override {
        // An address such as "/a.patch" is the backend's own. Without a downloader, a full web
        // address is looked up there too.
        if (_web && !url.starts_with('/')) return _web->Get(url, Deferred(std::move(handler)));
        GetOwn(url, "", std::move(handler));
    }

    void GetOwn(const std::string& address, const std::string& token, DownloadHandler handler) override {
        const DownloadHandler deferred = Deferred(std::move(handler));
        const auto file = std::make_shared<std::optional<std::string>>();
        // The handler gets what the job left in the slot. When FetchPatch throws, that is nothing,
        // the same as for a patch that does not exist.
        _core.service.Run([file, address, token, folder = _core.service.GetSettings().patchFolder](
                              Store& store) { *file = FetchPatch(store, folder, address, token); },
                          [file, deferred](const std::optional<Error>&) { deferred(*file); });
    }

    void Poll() override {
        // The order matters: the mailbox and the downloader fill the list that the last line runs.
        // That line takes the list away first, so a handler may send again, and an answer that
        // arrives meanwhile waits for the next Poll().
        _core.mailbox.Drain();
        if (_web) _web->Poll();
        for (const Step& answer : std::exchange(*_arrived, {})) answer();
    }

    std::unique_ptr<ChatSocket> OpenChat() override { return std::make_unique<EmbeddedChatSocket>(_core); }
    bool NeedsNetwork() const override { return false; }

private:
    /// Holds the handler's call back for this connection's next Poll().
    template <class Answer>
    std::function<void(Answer)> Deferred(std::function<void(Answer)> handler) {
        // Shares the list instead of keeping the connection, since an answer may arrive after the
        // connection is gone. It then lands in a list that nobody polls, and the handler is not
        // called.
        return [arrived = _arrived, handler = std::move(handler)](Answer answer) {
            arrived->push_back([handler, answer = std::move(answer)] { handler(answer); });
        };
    }

    Core& _core;
    std::unique_ptr<Downloader> _web;
    std::shared_ptr<std::vector<Step>> _arrived = std::make_shared<std::vector<Step>>();
};

EmbeddedBackend::EmbeddedBackend(const Options& options) : _core(std::make_unique<Core>(options)) {
    if (options.rivals && !GetOperator().HasRivals()) GetOperator().AddRivals(options.rivals());
    _core->service.Sweep();
}

// Defined here because the unique pointer can only delete Core where its definition is known.
EmbeddedBackend::~EmbeddedBackend() = default;

std::unique_ptr<Connection> EmbeddedBackend::Connect(std::unique_ptr<Downloader> web) {
    return std::make_unique<EmbeddedConnection>(*_core, std::move(web));
}

Operator& EmbeddedBackend::GetOperator() { return _core->operatorCalls; }

std::filesystem::path EmbeddedBackend::PatchFolder() const { return _core->service.GetSettings().patchFolder; }

}  // namespace backend
