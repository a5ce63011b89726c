// The X server's screen-saver timer through XSetScreenSaver.
#include "platform/saver_mode.h"

#include "platform/x11_display.h"

namespace corvala::platform {

void set_server_screen_saver_active(bool active) {
    Display* d = x11_display();
    if (!d) return;
    int timeout = 0, interval = 0, blanking = 0, exposures = 0;
    XGetScreenSaver(d, &timeout, &interval, &blanking, &exposures);
    // -1 asks the server for its default timeout and interval.
    XSetScreenSaver(d, active ? -1 : 0, active ? -1 : interval, blanking, exposures);
    x11_sync_had_error(d);
}

}  // namespace corvala::platform
