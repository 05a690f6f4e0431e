#pragma once

#include <chrono>

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QUrl>

#include "backend/protocol/Connection.h"

/// Whether the host is this machine.
bool IsLoopback(const QUrl& url);
/// HTTPS anywhere, or plain HTTP on loopback.
bool IsSafeAddress(const QUrl& url);

/// Qt ends a network manager's thread only after the manager is gone, and OpenSSL frees what that thread kept as the
/// thread ends: a process that exits meanwhile leaves it behind, which a leak check reports. Waits for those threads to
/// end, a few seconds at most.
void AwaitNetworkThreads();

/// None trusts the system's authorities.
using TlsSettings = std::optional<QSslConfiguration>;

/// HTTP requests that give up on a silent server, and on one that is still answering at the deadline however the
/// bytes trickle, and follow no redirect. A handler gets the body of a whole "200 OK" or none; it runs from Qt's event
/// loop, and never once this object is gone.
class Transfers : public QObject {
public:
    /// Long enough for the largest file over a slow phone's network.
    static constexpr std::chrono::milliseconds DownloadDeadline{120'000};

    explicit Transfers(TlsSettings tls) : _tls(std::move(tls)) {}
    ~Transfers() override;

    /// A token goes with the request, unless empty.
    void Get(const QUrl& url, const std::string& token, backend::DownloadHandler handler);
    void PostJson(const QUrl& url, const std::string& token, const std::string& body,
                  std::chrono::milliseconds deadline, backend::DownloadHandler handler);

private:
    QNetworkRequest MakeRequest(const QUrl& url, const std::string& token) const;
    void Follow(QNetworkReply* reply, std::chrono::milliseconds deadline, backend::DownloadHandler handler);

    TlsSettings _tls;
    QNetworkAccessManager _network;
};
