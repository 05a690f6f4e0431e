/*
 * Answers questions about the operating system through Qt, and passes on requests to open an
 * address, copy text or quit.
 */
#include "platform/QtSystem.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QSysInfo>
#include <QUrl>

#include "engine/Log.h"
#include "engine/ShippedFiles.h"

Platform QtSystem::GetPlatform() const {
    const QString product = QSysInfo::productType();
    // Whatever is neither Android nor iOS counts as a desktop.
    if (product == "android") return Platform::Android;
    return product == "ios" ? Platform::IOS : Platform::Desktop;
}

std::string QtSystem::DeviceModel() const {
    // Linux gives the machine's product name in this file. Where it is missing or blank, the
    // processor architecture stands in.
    const QString model = QString::fromStdString(ReadFile("/sys/class/dmi/id/product_name").value_or("")).trimmed();
    return (model.isEmpty() ? QSysInfo::currentCpuArchitecture() : model).toStdString();
}

std::string QtSystem::SystemText() const { return QSysInfo::prettyProductName().toStdString(); }

bool QtSystem::IsNetworkReachable() const {
    // The static loads the backend on the first call only. Without one, instance() is null, so
    // known has to be tested first.
    static const bool known = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    return !known || QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool QtSystem::OpenUrl(std::string_view url) {
    const QUrl address(QString::fromUtf8(url));
    if (QDesktopServices::openUrl(address)) return true;
    // Logs the scheme alone, which keeps the rest of the address out of the log.
    Log::Warning("No application opens " + address.scheme().toStdString() + " addresses.");
    return false;
}

void QtSystem::CopyToClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
}

// The exit is queued, so the calling handler returns to the event loop before the application
// ends.
void QtSystem::Quit() {
    // quit() would first ask the window, which hands the question back to the game.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}
