// Shared Xlib connection and its non-fatal error handler.
#include "platform/x11_display.h"

namespace corvala::platform {
namespace {

bool g_error_seen = false;

int record_error(Display*, XErrorEvent*) {
    g_error_seen = true;
    return 0;
}

}  // namespace

Display* x11_display() {
    static Display* display = [] {
        XSetErrorHandler(record_error);
        return XOpenDisplay(nullptr);
    }();
    return display;
}

bool x11_sync_had_error(Display* display) {
    XSync(display, False);
    const bool seen = g_error_seen;
    g_error_seen = false;
    return seen;
}

}  // namespace corvala::platform
