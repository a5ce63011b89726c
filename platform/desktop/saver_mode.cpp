// The X server's screen-saver timer through XSetScreenSaver. The timeout and
// interval in force when the timer went off are kept until it goes on again.
// Should the program end with the timer still off (the server closed the
// program's connection, as xkill does, and the toolkit or Xlib ends the
// process), they are put back through a connection opened for that at exit.
#include "platform/desktop/saver_mode.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/desktop/x11_display.h"

namespace corvala::platform {
namespace {

struct TimerValues {
    int timeout = 0;
    int interval = 0;
};

std::optional<TimerValues>& values_before_off() {
    // The X server has one screen-saver timer, so one set of values to restore.
    static std::optional<TimerValues> values;
    return values;
}

// xcb, not Xlib: Xlib's error handlers end the process, which must not
// happen again while it is ending.
void restore_at_exit() {
    const std::optional<TimerValues>& before = values_before_off();
    if (!before) return;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(c)) {
        xcb_get_screen_saver_reply_t* now =
            xcb_get_screen_saver_reply(c, xcb_get_screen_saver(c), nullptr);
        if (now) {
            xcb_set_screen_saver(c, static_cast<std::int16_t>(before->timeout),
                                 static_cast<std::int16_t>(before->interval), now->prefer_blanking,
                                 now->allow_exposures);
            std::free(now);
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        }
    }
    xcb_disconnect(c);
}

}  // namespace

void set_server_screen_saver_active(bool active) {
    Display* d = x11_display();
    if (!d) return;
    std::optional<TimerValues>& before = values_before_off();
    if (active && !before) return;
    int timeout = 0, interval = 0, blanking = 0, exposures = 0;
    XGetScreenSaver(d, &timeout, &interval, &blanking, &exposures);
    if (active) {
        XSetScreenSaver(d, before->timeout, before->interval, blanking, exposures);
        before.reset();
    } else {
        if (!before) {
            before = TimerValues{timeout, interval};
            static bool restore_registered = false;
            if (!restore_registered) restore_registered = std::atexit(restore_at_exit) == 0;
        }
        XSetScreenSaver(d, 0, interval, blanking, exposures);
    }
    x11_sync_had_error(d);
}

}  // namespace corvala::platform
