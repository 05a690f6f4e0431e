#pragma once

#include "platform/network/Transfers.h"

/// HTTP GET on Qt's event loop, from safe addresses only.
class WebDownloader : public backend::Downloader {
public:
    explicit WebDownloader(TlsSettings tls = {}) : _tls(std::move(tls)) {}

    void Get(const std::string& url, backend::DownloadHandler handler) override;
    void Poll() override;

private:
    TlsSettings _tls;
    std::vector<std::function<void()>> _arrived;
    /// Made on first use: most runs download nothing.
    std::optional<Transfers> _transfers;
};
