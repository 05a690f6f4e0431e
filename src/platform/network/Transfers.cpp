#include "platform/network/Transfers.h"

#include <fmt/format.h>

#include <QHostAddress>
#include <QNetworkReply>
#include <QTimer>

#include "engine/Log.h"

namespace {

constexpr int SilenceMilliseconds = 15'000;
constexpr qint64 MaxReplyBytes = 16 * 1024 * 1024;
constexpr int HttpOk = 200;

}  // namespace

bool IsLoopback(const QUrl& url) { return url.host() == "localhost" || QHostAddress(url.host()).isLoopback(); }

bool IsSafeAddress(const QUrl& url) {
    return !url.host().isEmpty() && (url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url)));
}

Transfers::~Transfers() {
    // A reply reports itself finished as it is deleted.
    for (const auto* reply : _network.findChildren<QNetworkReply*>()) reply->disconnect(this);
}

void Transfers::Get(const QUrl& url, const std::string& token, backend::DownloadHandler handler) {
    Follow(_network.get(MakeRequest(url, token)), DownloadDeadline, std::move(handler));
}

void Transfers::PostJson(const QUrl& url, const std::string& token, const std::string& body,
                         std::chrono::milliseconds deadline, backend::DownloadHandler handler) {
    QNetworkRequest request = MakeRequest(url, token);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    Follow(_network.post(request, QByteArray::fromStdString(body)), deadline, std::move(handler));
}

QNetworkRequest Transfers::MakeRequest(const QUrl& url, const std::string& token) const {
    QNetworkRequest request(url);
    if (!token.empty()) request.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + token));
    request.setTransferTimeout(SilenceMilliseconds);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (_tls) request.setSslConfiguration(*_tls);
    return request;
}

void Transfers::Follow(QNetworkReply* reply, std::chrono::milliseconds deadline, backend::DownloadHandler handler) {
    // The silence timeout does not end an answer that comes a byte at a time. The timer goes with the reply.
    QTimer::singleShot(std::max(deadline, std::chrono::milliseconds::zero()), reply, [reply] { reply->abort(); });
    connect(reply, &QNetworkReply::readyRead, this, [reply] {
        if (reply->bytesAvailable() > MaxReplyBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, handler] {
        reply->deleteLater();
        if (!reply->error() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == HttpOk) {
            return handler(reply->readAll().toStdString());
        }
        Log::Warning(
            fmt::format("{} failed: {}", reply->url().path().toStdString(), reply->errorString().toStdString()));
        handler(std::nullopt);
    });
}
