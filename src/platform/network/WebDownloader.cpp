/*
 * A finished download and a refused address both go through _arrived, so a handler runs from Poll
 * and never inside Get.
 */
#include "platform/network/WebDownloader.h"

void WebDownloader::Get(const std::string& url, backend::DownloadHandler handler) {
    const auto arrive = [this, handler](std::optional<std::string> file) {
        _arrived.push_back([handler, file = std::move(file)] { handler(file); });
    };
    const QUrl address(QString::fromStdString(url));
    if (!IsSafeAddress(address)) return arrive(std::nullopt);
    if (!_transfers) _transfers.emplace(_tls);
    _transfers->Get(address, "", arrive);
}

void WebDownloader::Poll() {
    // Swapped out first, since a handler may call Get, which can add to the list at once.
    for (const auto& deliver : std::exchange(_arrived, {})) deliver();
}
