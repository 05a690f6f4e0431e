#pragma once

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QUrl>

#include "backend/protocol/Connection.h"

/// Whether the host is this machine.
bool IsLoopback(const QUrl& url);
/// HTTPS anywhere, or plain HTTP on loopback.
bool IsSafeAddress(const QUrl& url);

/// HTTP GET on Qt's event loop, from safe addresses only.
class WebDownloader : public backend::Downloader {
public:
    /// Without a configuration it trusts the system's authorities.
    explicit WebDownloader(std::optional<QSslConfiguration> tls = {}) : _tls(std::move(tls)) {}

    void Get(const std::string& url, backend::DownloadHandler handler) override;
    void Poll() override;

private:
    std::optional<QSslConfiguration> _tls;
    std::vector<std::function<void()>> _arrived;
    /// Made on first use: most runs download nothing.
    std::optional<QNetworkAccessManager> _network;
};
