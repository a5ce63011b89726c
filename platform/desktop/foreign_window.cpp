// Foreign windows through the layer's own Xlib connection (whose error
// handler only records errors) and Qt's foreign-window support.
#include "platform/desktop/foreign_window.h"

// Qt before Xlib: Xlib's macros clash with Qt's headers.
#include <QWidget>
#include <QWindow>

#include "platform/desktop/x11_display.h"

namespace corvala::platform {
namespace {

bool plausible_id(std::int64_t window_id) { return window_id > 0 && window_id <= 0x1fffffff; }

}  // namespace

std::optional<QSize> x11_client_size(std::int64_t window_id) {
    Display* d = x11_display();
    if (!d || !plausible_id(window_id)) return std::nullopt;
    XWindowAttributes attributes{};
    const Status status = XGetWindowAttributes(d, static_cast<Window>(window_id), &attributes);
    if (x11_sync_had_error(d) || status == 0) return std::nullopt;
    return QSize(attributes.width, attributes.height);
}

bool x11_window_exists(std::int64_t window_id) { return x11_client_size(window_id).has_value(); }

QWindow* place_in_foreign_window(QWidget& widget, std::int64_t window_id) {
    if (!x11_window_exists(window_id)) return nullptr;
    QWindow* host = QWindow::fromWinId(static_cast<WId>(window_id));
    widget.winId();
    widget.windowHandle()->setParent(host);
    return host;
}

void take_back_into(QWidget& widget, QWidget& owner) {
    owner.winId();
    if (QWindow* window = widget.windowHandle()) window->setParent(owner.windowHandle());
}

std::uint32_t native_window_id(QWidget& widget) {
    return static_cast<std::uint32_t>(widget.winId());
}

}  // namespace corvala::platform
