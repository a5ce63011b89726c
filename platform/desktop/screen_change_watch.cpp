// A connection of its own, so that its events are read only here: on the
// layer's shared connection other calls would take them out of the socket
// without the event loop noticing. Monitors set by `xrandr --setmonitor`
// announce themselves only through the root's ConfigureNotify, hence the
// structure events besides RandR's own.
#include "platform/desktop/screen_change_watch.h"

#include <QSocketNotifier>

// Xlib after Qt: its macros clash with Qt's headers.
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
// clang-format on

namespace corvala::platform {

struct ScreenChangeWatch::Connection {
    Display* display = nullptr;
    ~Connection() {
        if (display) XCloseDisplay(display);
    }
};

ScreenChangeWatch::ScreenChangeWatch(std::function<void()> changed)
    : connection_(std::make_unique<Connection>()), changed_(std::move(changed)) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    connection_->display = d;
    int event_base = 0, error_base = 0;
    const bool randr = XRRQueryExtension(d, &event_base, &error_base);
    for (int screen = 0; screen < ScreenCount(d); ++screen) {
        const Window root = RootWindow(d, screen);
        XSelectInput(d, root, StructureNotifyMask);
        if (randr) {
            XRRSelectInput(
                d, root,
                RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
        }
    }
    XFlush(d);
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(d), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { read_changes(); });
}

ScreenChangeWatch::~ScreenChangeWatch() = default;

void ScreenChangeWatch::read_changes() {
    Display* d = connection_->display;
    bool any = false;
    while (XPending(d)) {
        XEvent event;
        XNextEvent(d, &event);
        any = true;
    }
    if (any && changed_) changed_();
}

}  // namespace corvala::platform
