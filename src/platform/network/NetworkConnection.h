#pragma once

#include <deque>

#include "platform/network/WebDownloader.h"

/// The way to a shared server, on Qt's event loop. Calls go one at a time, which keeps their order, and one whose
/// answer does not come is repeated a few times.
class NetworkConnection : public backend::Connection {
public:
    /// `authorityFile` names PEM certificates to trust besides the system's, for a server with its own.
    /// Throws std::invalid_argument for an address that is not safe, or a file without certificates.
    explicit NetworkConnection(const std::string& serverUrl, const std::string& authorityFile = {});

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
    };

    QUrl AddressOf(const std::string& path) const;
    void PostFirst();
    void OnReply(const std::optional<std::string>& answer);
    void AnswerFirst(const std::string& answer);

    QUrl _server;
    TlsSettings _tls;
    /// The first is under way.
    std::deque<Pending> _pending;
    std::vector<std::function<void()>> _arrived;
    WebDownloader _downloader;
    Transfers _transfers;
};
