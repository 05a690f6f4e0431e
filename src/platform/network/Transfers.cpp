#include "platform/network/Transfers.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace {

constexpr int SilenceMilliseconds = 15'000;
constexpr qint64 MaxReplyBytes = 16 * 1024 * 1024;
constexpr int HttpOk = 200;

}  // namespace

QNetworkRequest MakeRequest(const QUrl& url, const std::optional<QSslConfiguration>& tls) {
    QNetworkRequest request(url);
    request.setTransferTimeout(SilenceMilliseconds);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (tls) request.setSslConfiguration(*tls);
    return request;
}

void WhenFinished(QNetworkReply* reply, std::function<void(std::optional<std::string>)> finished) {
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > MaxReplyBytes) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, finished] {
        reply->deleteLater();
        if (!reply->error() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == HttpOk) {
            return finished(reply->readAll().toStdString());
        }
        Log::Warning(
            fmt::format("{} failed: {}", reply->url().path().toStdString(), reply->errorString().toStdString()));
        finished(std::nullopt);
    });
}
