/*
 * Starts HTTP requests and turns each reply into a body or none for its handler. Get and PostJson
 * build the request with MakeRequest and give the reply to Follow, which adds the deadline, the
 * size limit and the final check. Neither looks at the address, so a caller must have passed it
 * through IsSafeAddress first. AwaitNetworkThreads stands apart and watches the process's own
 * thread list.
 */
#include "platform/network/Transfers.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <QHostAddress>
#include <QNetworkReply>
#include <QTimer>

#include "engine/Log.h"

namespace {

constexpr int SilenceMilliseconds = 15'000;
constexpr qint64 MaxReplyBytes = 16 * 1024 * 1024;
constexpr int HttpOk = 200;
/// The name that Qt gives the thread, as the system shortens it.
constexpr std::string_view NetworkThreadName = "QNetworkAccessM";

bool NetworkThreadsRun() {
    std::error_code unlisted;
    // Linux lists the process's threads here. If the list cannot be opened the loop is empty, and
    // the wait ends at once.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", unlisted)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with(NetworkThreadName)) return true;
    }
    return false;
}

}  // namespace

void AwaitNetworkThreads() {
    // Qt itself gives up on a thread that does not stop within five seconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (NetworkThreadsRun() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// QHostAddress reads only numeric addresses and looks up no names, so "localhost" needs its own
// comparison.
bool IsLoopback(const QUrl& url) { return url.host() == "localhost" || QHostAddress(url.host()).isLoopback(); }

bool IsSafeAddress(const QUrl& url) {
    return !url.host().isEmpty() && (url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url)));
}

// The replies are children of _network, which is destroyed after this body, while this object's
// connections still stand.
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
    // A redirect then finishes without an error but with a status such as 302, which Follow
    // reports as none.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (_tls) request.setSslConfiguration(*_tls);
    return request;
}

// The deadline can be below zero when a repeat's timer fires late, hence the clamp. An abort also
// emits `finished`, so the handler still gets its none.
void Transfers::Follow(QNetworkReply* reply, std::chrono::milliseconds deadline, backend::DownloadHandler handler) {
    // The silence timeout does not end an answer that comes a byte at a time. The timer goes with the reply.
    QTimer::singleShot(std::max(deadline, std::chrono::milliseconds::zero()), reply, [reply] { reply->abort(); });
    connect(reply, &QNetworkReply::readyRead, this, [reply] {
        // Nothing is read before the end, so this is the whole body so far, whatever length the
        // server announced.
        if (reply->bytesAvailable() > MaxReplyBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, handler] {
        // The reply is still emitting this signal, so it must not be deleted right here.
        reply->deleteLater();
        if (!reply->error() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == HttpOk) {
            return handler(reply->readAll().toStdString());
        }
        Log::Warning(
            fmt::format("{} failed: {}", reply->url().path().toStdString(), reply->errorString().toStdString()));
        handler(std::nullopt);
    });
}
