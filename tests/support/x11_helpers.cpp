// Screen reads and close requests through the platform's X connection,
// pings through one of their own.
// Screen reads decode the root visual's own pixel layout, at any depth.
#include "tests/support/x11_helpers.h"

#include "platform/core/visual_channels.h"
#include "tests/support/program_runner.h"

// Xlib after Qt: its macros clash with Qt's headers.
// clang-format off
#include "platform/desktop/x11_display.h"
#include <X11/Xutil.h>
// clang-format on

namespace corvala::test {

bool server_saver_timer_off() {
    int timeout = -1, interval = 0, blanking = 0, exposures = 0;
    XGetScreenSaver(platform::x11_display(), &timeout, &interval, &blanking, &exposures);
    return timeout == 0;
}

QImage root_screenshot(int screen) {
    Display* d = platform::x11_display();
    if (screen < 0) screen = DefaultScreen(d);
    // The root's size now, which RandR may have changed since the connection opened.
    XWindowAttributes root{};
    XGetWindowAttributes(d, RootWindow(d, screen), &root);
    XImage* image =
        XGetImage(d, RootWindow(d, screen), 0, 0, root.width, root.height, AllPlanes, ZPixmap);
    const Visual* visual = DefaultVisual(d, screen);
    const platform::VisualChannels channels(visual->red_mask, visual->green_mask,
                                            visual->blue_mask);
    QImage copy(image->width, image->height, QImage::Format_RGB32);
    for (int y = 0; y < image->height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < image->width; ++x) row[x] = channels.colour(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return copy;
}

bool keyboard_grabbed_elsewhere() {
    Display* d = platform::x11_display();
    const int status =
        XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (status == GrabSuccess) XUngrabKeyboard(d, CurrentTime);
    XSync(d, False);
    return status == AlreadyGrabbed;
}

bool pointer_grabbed_elsewhere() {
    Display* d = platform::x11_display();
    const int status = XGrabPointer(d, DefaultRootWindow(d), False, 0, GrabModeAsync, GrabModeAsync,
                                    None, None, CurrentTime);
    if (status == GrabSuccess) XUngrabPointer(d, CurrentTime);
    XSync(d, False);
    return status == AlreadyGrabbed;
}

void send_close_request(unsigned long window) {
    Display* d = platform::x11_display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, window, False, NoEventMask, &event);
    XSync(d, False);
}

bool answers_ping(unsigned long window, int timeout_ms) {
    // A connection of its own: the answer goes to the root window, and the
    // shared connection should not collect every other event sent there.
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, StructureNotifyMask);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    static long serial = 0;
    const long this_ping = ++serial;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = this_ping;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(d, window, False, NoEventMask, &event);
    XSync(d, False);

    const auto answered = [&] {
        while (XPending(d)) {
            XEvent reply;
            XNextEvent(d, &reply);
            if (reply.type == ClientMessage && reply.xclient.message_type == protocols &&
                static_cast<Atom>(reply.xclient.data.l[0]) == ping &&
                reply.xclient.data.l[1] == this_ping)
                return true;
        }
        return false;
    };
    const bool result = poll_until(answered, timeout_ms);
    XCloseDisplay(d);
    return result;
}

}  // namespace corvala::test
