// Address checks on QUrl, the same parser the shell service opens them with.
#include "catalogue/products/web_address.h"

#include <QUrl>

namespace tarnix {

std::string with_link_code(const std::string& address, const std::string& pid) {
    return address + "?PL=" + pid;
}

bool is_web_address(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace tarnix
