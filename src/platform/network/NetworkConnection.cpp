/*
 * Carries calls, downloads and chat to one server over Qt's event loop. Send queues a request and
 * only the front of the queue is ever posted; its reply reaches OnReply, which posts it again
 * after a pause, or moves its handler to _arrived and posts the next. Handlers run from Poll, so
 * answers need both a running event loop and regular calls of Poll. GetOwn goes past the queue,
 * and a chat has a socket of its own.
 */
#include "platform/network/NetworkConnection.h"

#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>

#include "backend/protocol/Paths.h"

namespace {

using namespace std::chrono_literals;
using backend::ErrorCode;

/// Together long enough to ride out the restart of a server.
constexpr std::array PausesBeforeRepeat = {200ms, 1000ms, 3000ms};

TlsSettings Trusting(const std::string& authorityFile) {
    if (authorityFile.empty()) return std::nullopt;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!tls.addCaCertificates(QString::fromStdString(authorityFile))) {
        throw std::invalid_argument("There is no certificate in " + authorityFile);
    }
    return tls;
}

// A body that is not JSON, or has no numeric error code, reads as 0 here instead of failing.
bool SaysUnavailable(const std::string& answer) {
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(answer));
    return document["error"]["code"].toInt() == ErrorCode::Unavailable;
}

class WebChatSocket : public backend::ChatSocket {
public:
    WebChatSocket(const QUrl& url, const TlsSettings& tls) {
        if (tls) _socket.setSslConfiguration(*tls);
        _socket.setMaxAllowedIncomingMessageSize(MaxFrameBytes);
        // Frames given to Send during the handshake go out now, in the order they were given.
        QObject::connect(&_socket, &QWebSocket::connected, &_silence, [this] {
            for (const QString& frame : std::exchange(_unsent, {})) _socket.sendTextMessage(frame);
        });
        QObject::connect(&_socket, &QWebSocket::textMessageReceived, &_silence, [this](const QString& frame) {
            _received.frames.push_back(frame.toStdString());
            _heard = true;
        });
        QObject::connect(&_socket, &QWebSocket::pong, &_silence, [this] { _heard = true; });
        // A connection that fails and one that closes later both end in this state. Nothing resets
        // `closed`.
        QObject::connect(&_socket, &QWebSocket::stateChanged, &_silence, [this](QAbstractSocket::SocketState state) {
            if (state == QAbstractSocket::UnconnectedState) _received.closed = true;
        });
        // Each tick checks for a sign of life since the last one, then pings so that an idle
        // server has a pong to show by the next. With the last frame at second 31, the tick at 60
        // clears the flag and the one at 90 reports the chat closed.
        _silence.callOnTimeout([this] {
            if (!std::exchange(_heard, false)) _received.closed = true;
            _socket.ping();
        });
        _silence.start(LongestSilence);
        _socket.open(url);
    }

    void Send(std::string frame) override {
        if (_socket.state() != QAbstractSocket::ConnectedState) return _unsent.push_back(QString::fromStdString(frame));
        _socket.sendTextMessage(QString::fromStdString(frame));
    }

    // Takes the frames but leaves `closed` set, so the last frames still arrive beside it and
    // later calls keep reporting it.
    Received Receive() override { return {std::exchange(_received.frames, {}), _received.closed}; }

private:
    static constexpr quint64 MaxFrameBytes = 4 * 1024 * 1024;
    static constexpr auto LongestSilence = 30s;

    QWebSocket _socket;
    QStringList _unsent;
    Received _received;
    bool _heard = false;
    /// Also the receiver of the socket's signals, which so end before the other members do.
    QTimer _silence;
};

}  // namespace

// _tls is declared before _downloader and _transfers, and so is ready when they copy it.
NetworkConnection::NetworkConnection(const std::string& serverUrl, const std::string& authorityFile,
                                     std::chrono::milliseconds callDeadline)
    : _server(QString::fromStdString(serverUrl)),
      _tls(Trusting(authorityFile)),
      _callDeadline(callDeadline),
      _downloader(_tls),
      _transfers(_tls) {
    if (!IsSafeAddress(_server)) {
        throw std::invalid_argument("A server's address must start with https://, or with http:// on this machine.");
    }
}

// The path must start with a slash. A server path of "/game/" and "/x" give "/game/x"; without the
// chop the slash would be doubled.
QUrl NetworkConnection::AddressOf(const std::string& path) const {
    QString base = _server.path();
    if (base.endsWith('/')) base.chop(1);
    QUrl url = _server;
    url.setPath(base + QString::fromStdString(path));
    return url;
}

void NetworkConnection::Send(backend::Request request, AnswerHandler handler) {
    _pending.push_back({std::move(request), std::move(handler)});
    // A longer queue means that a call is under way or pausing before its repeat, and OnReply will
    // come to this one.
    if (_pending.size() == 1) PostFirst();
}

void NetworkConnection::PostFirst() {
    Pending& first = _pending.front();
    // Set once, so repeats share one deadline, and the time spent queued behind other calls does
    // not count.
    if (!first.deadline) first.deadline = std::chrono::steady_clock::now() + _callDeadline;
    // Rounded up, so that a last 0.4 ms becomes 1 ms and not zero.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*first.deadline - std::chrono::steady_clock::now());
    _transfers.PostJson(AddressOf(backend::CallPath + first.request.call), first.request.token, first.request.body,
                        left, [this](const std::optional<std::string>& answer) { OnReply(answer); });
}

// Repeats cover both no answer and an answer of Unavailable. With three pauses a call is posted at
// most four times; an Unavailable that is left after that goes to the handler as it is.
void NetworkConnection::OnReply(const std::optional<std::string>& answer) {
    Pending& first = _pending.front();
    // The 0ms only keeps the index in range once the pauses are used up; the condition below then
    // refuses a repeat.
    const auto pause = first.repeats < PausesBeforeRepeat.size() ? PausesBeforeRepeat[first.repeats] : 0ms;
    // A pause that would outlast the deadline is not begun: 28 s into a 30 s call, the 3 s pause
    // is skipped and the call ends at once.
    if ((!answer || SaysUnavailable(*answer)) && first.repeats < PausesBeforeRepeat.size() &&
        std::chrono::steady_clock::now() + pause < *first.deadline) {
        ++first.repeats;
        // With _transfers as its context, the timer does nothing once the connection is gone.
        return QTimer::singleShot(pause, &_transfers, [this] { PostFirst(); });
    }
    if (answer) {
        AnswerFirst(*answer);
        if (!_pending.empty()) PostFirst();
        return;
    }
    // The calls behind it would each wait as long, and pile up for as long as the server is away.
    while (!_pending.empty()) {
        AnswerFirst(backend::ErrorAnswer({ErrorCode::ConnectionFailed, "The server cannot be reached."}));
    }
}

// The handler is only stored, not run, so it cannot call Send while OnReply is still working on
// the queue.
void NetworkConnection::AnswerFirst(const std::string& answer) {
    _arrived.push_back([handler = std::move(_pending.front().handler), answer] { handler(answer); });
    _pending.pop_front();
}

void NetworkConnection::Get(const std::string& url, backend::DownloadHandler handler) {
    _downloader.Get(url.starts_with('/') ? AddressOf(url).toString().toStdString() : url, std::move(handler));
}

// Takes a path on this server, not a whole address, so the token goes to no other host.
void NetworkConnection::GetOwn(const std::string& address, const std::string& token, backend::DownloadHandler handler) {
    _transfers.Get(AddressOf(address), token, [this, handler](std::optional<std::string> file) {
        _arrived.push_back([handler, file = std::move(file)] { handler(file); });
    });
}

void NetworkConnection::Poll() {
    _downloader.Poll();
    // The list is swapped out first, because a handler may cause more to arrive; that waits for
    // the next Poll.
    for (const auto& deliver : std::exchange(_arrived, {})) deliver();
}

std::unique_ptr<backend::ChatSocket> NetworkConnection::OpenChat() {
    QUrl url = AddressOf(backend::ChatPath);
    url.setScheme(url.scheme() == "https" ? "wss" : "ws");
    return std::make_unique<WebChatSocket>(url, _tls);
}
