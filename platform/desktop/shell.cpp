// Shell services on QDesktopServices and QProcess.
#include "platform/desktop/shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace corvala::platform {
namespace {

constexpr int kSuccess = 42;
constexpr int kFileNotFound = 2;

}  // namespace

int shell_open_url(const std::string& url) {
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!address.isValid()) return kFileNotFound;
    return QDesktopServices::openUrl(address) ? kSuccess : kFileNotFound;
}

int shell_start_program(const std::string& path) {
    return QProcess::startDetached(QString::fromStdString(path), {}) ? kSuccess : kFileNotFound;
}

}  // namespace corvala::platform
