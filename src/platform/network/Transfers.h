#pragma once

#include <QNetworkReply>
#include <QSslConfiguration>

#include <functional>
#include <optional>
#include <string>

/// A request that gives up on a silent server and follows no redirect.
QNetworkRequest MakeRequest(const QUrl& url, const std::optional<QSslConfiguration>& tls);

/// Takes the reply over, and calls back from the event loop with the body of a whole "200 OK" or with none.
void WhenFinished(QNetworkReply* reply, std::function<void(std::optional<std::string>)> finished);
