// The X server's screen-saver timer through XSetScreenSaver. The timeout and
// interval in force when the timer went off are kept until it goes on again.
#include "platform/desktop/saver_mode.h"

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
        if (!before) before = TimerValues{timeout, interval};
        XSetScreenSaver(d, 0, interval, blanking, exposures);
    }
    x11_sync_had_error(d);
}

}  // namespace corvala::platform
