#pragma once

#include <deque>

#include "platform/network/WebDownloader.h"

/// The way to a shared server, on Qt's event loop. Calls go one at a time, which keeps their order, and one whose
/// answer does not come is repeated a few times, within the call's deadline.
class NetworkConnection : public backend::Connection {
public:
    /// From a call's first attempt to its answer, repeats included; then it fails with ConnectionFailed.
    static constexpr std::chrono::milliseconds CallDeadline{30'000};

    /// `authorityFile` names PEM certificates to trust besides the system's, for a server with its own.
    /// Throws std::invalid_argument for an address that is not safe, or a file without certificates.
    explicit NetworkConnection(const std::string& serverUrl, const std::string& authorityFile = {},
                               std::chrono::milliseconds callDeadline = CallDeadline);

    void Send(backend::Request request, AnswerHandler handler) override;
    void Get(const std::string& url, backend::DownloadHandler handler) override;
    void GetOwn(const std::string& address, const std::string& token, backend::DownloadHandler handler) override;
    void Poll() override;
    std::unique_ptr<backend::ChatSocket> OpenChat() override;
    bool NeedsNetwork() const override { return !IsLoopback(_server); }

private:
    struct Pending {
        backend::Request request;
        AnswerHandler handler;
        size_t repeats = 0;
        /// Set by the first attempt.
        std::optional<std::chrono::steady_clock::time_point> deadline;
    };

    QUrl AddressOf(const std::string& path) const;
    void PostFirst();
    void OnReply(const std::optional<std::string>& answer);
    void AnswerFirst(const std::string& answer);

    QUrl _server;
    TlsSettings _tls;
    std::chrono::milliseconds _callDeadline;
    /// The first is under way.
    std::deque<Pending> _pending;
    std::vector<std::function<void()>> _arrived;
    WebDownloader _downloader;
    Transfers _transfers;
};
