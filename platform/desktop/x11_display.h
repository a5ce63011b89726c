// The layer's own Xlib connection to the display the program runs on, with an
// error handler that records errors instead of ending the process: windows of
// other programs may vanish between two calls. When the connection to the
// server is lost, the program ends with status 1 and a one-line message.
#pragma once

#include <X11/Xlib.h>

namespace corvala::platform {

// Opened on first use; nullptr when there is no X display.
Display* x11_display();

// True when the default screen's pixels are laid out as QImage's RGB32.
bool screen_is_rgb32(Display* display);

// Runs the calls made since the last sync and tells whether any of them
// raised an X error.
bool x11_sync_had_error(Display* display);

// A pixmap of the image's size and depth, on the screen of `on`, holding the
// image's pixels. The caller frees it.
Pixmap pixmap_of(Display* display, Drawable on, XImage* image);

}  // namespace corvala::platform
