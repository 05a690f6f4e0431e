#include "platform/network/WebDownloader.h"

#include <QHostAddress>

#include "platform/network/Transfers.h"

bool IsLoopback(const QUrl& url) { return url.host() == "localhost" || QHostAddress(url.host()).isLoopback(); }

bool IsSafeAddress(const QUrl& url) {
    return !url.host().isEmpty() && (url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url)));
}

void WebDownloader::Get(const std::string& url, backend::DownloadHandler handler) {
    const auto arrive = [this, handler](std::optional<std::string> file) {
        _arrived.push_back([handler, file = std::move(file)] { handler(file); });
    };
    const QUrl address(QString::fromStdString(url));
    if (!IsSafeAddress(address)) return arrive(std::nullopt);
    if (!_network) _network.emplace();
    WhenFinished(_network->get(MakeRequest(address, _tls)), arrive);
}

void WebDownloader::Poll() {
    for (const auto& deliver : std::exchange(_arrived, {})) deliver();
}
