// Shared Xlib connection, its non-fatal error handler and the end of the
// program when the X server goes away.
#include "platform/desktop/x11_display.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace corvala::platform {
namespace {

// Xlib's error handler is process-wide and is given no context of ours.
bool g_error_seen = false;

int record_error(Display*, XErrorEvent*) {
    g_error_seen = true;
    return 0;
}

// Xlib's own handler writes several lines; one is enough to say why we end.
int connection_lost(Display*) {
    std::fprintf(stderr, "%s: the connection to the X server was lost\n",
                 program_invocation_short_name);
    std::exit(1);
}

}  // namespace

Display* x11_display() {
    // One connection for the process, opened on first use.
    static Display* display = [] {
        XSetErrorHandler(record_error);
        XSetIOErrorHandler(connection_lost);
        return XOpenDisplay(nullptr);
    }();
    return display;
}

bool screen_is_rgb32(Display* display) {
    const int screen = DefaultScreen(display);
    const Visual* visual = DefaultVisual(display, screen);
    return DefaultDepth(display, screen) >= 24 && visual->red_mask == 0xff0000 &&
           visual->green_mask == 0xff00 && visual->blue_mask == 0xff &&
           ImageByteOrder(display) == LSBFirst;
}

bool x11_sync_had_error(Display* display) {
    XSync(display, False);
    const bool seen = g_error_seen;
    g_error_seen = false;
    return seen;
}

Pixmap pixmap_of(Display* display, Drawable on, XImage* image) {
    const auto width = static_cast<unsigned>(image->width);
    const auto height = static_cast<unsigned>(image->height);
    const Pixmap pixmap =
        XCreatePixmap(display, on, width, height, static_cast<unsigned>(image->depth));
    const GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, width, height);
    XFreeGC(display, gc);
    return pixmap;
}

}  // namespace corvala::platform
