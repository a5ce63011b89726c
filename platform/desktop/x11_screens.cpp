// RandR monitors (version 1.5) of the default root, read on the layer's Xlib
// connection; only active monitors count, so an output without a mode is none.
#include "platform/desktop/x11_screens.h"

// Xlib after Qt: its macros clash with Qt's headers.
// clang-format off
#include "platform/desktop/x11_display.h"
#include <X11/extensions/Xrandr.h>
// clang-format on

namespace corvala::platform {
namespace {

bool has_monitors(Display* d) {
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    return XRRQueryExtension(d, &event_base, &error_base) && XRRQueryVersion(d, &major, &minor) &&
           (major > 1 || (major == 1 && minor >= 5));
}

}  // namespace

ScreenLayout read_screen_layout() {
    Display* d = x11_display();
    if (!d) return {};
    const Window root = DefaultRootWindow(d);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(d, root, &attributes)) return {};
    if (!has_monitors(d)) return ScreenLayout::whole(attributes.width, attributes.height);
    ScreenLayout layout;
    layout.root = QSize(attributes.width, attributes.height);
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(d, root, True, &count);
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo& m = monitors[i];
        if (m.primary && layout.primary < 0)
            layout.primary = static_cast<int>(layout.monitors.size());
        layout.monitors.emplace_back(m.x, m.y, m.width, m.height);
    }
    if (monitors) XRRFreeMonitors(monitors);
    return layout;
}

QSize root_size_of(unsigned long window) {
    Display* d = x11_display();
    if (!d) return {};
    // The root's own attributes: the connection's screen record keeps the
    // size the screen had when it was opened.
    XWindowAttributes attributes{};
    XWindowAttributes root{};
    const bool found = XGetWindowAttributes(d, window, &attributes) != 0 &&
                       XGetWindowAttributes(d, attributes.root, &root) != 0;
    if (x11_sync_had_error(d) || !found) return {};
    return QSize(root.width, root.height);
}

}  // namespace corvala::platform
