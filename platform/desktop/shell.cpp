// Shell services on QDesktopServices and QProcess.
#include "platform/desktop/shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace corvala::platform {
namespace {

// shell_succeeded accepts 32 and above, so 42 passes and 2 fails.
constexpr int shell_success = 42;
constexpr int shell_file_not_found = 2;

}  // namespace

int shell_open_url(const std::string& url) {
    // Strict parsing rejects a malformed address here, before the desktop is asked to open it.
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!address.isValid()) return shell_file_not_found;
    return QDesktopServices::openUrl(address) ? shell_success : shell_file_not_found;
}

int shell_start_program(const std::string& path) {
    // Takes the path as the program with no arguments and does not wait for it; a program that
    // cannot be started gives 2.
    return QProcess::startDetached(QString::fromStdString(path), {}) ? shell_success
                                                                     : shell_file_not_found;
}

}  // namespace corvala::platform
