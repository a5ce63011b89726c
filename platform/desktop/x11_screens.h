// The X screens of the display as the server has them now: the default
// screen's root size with its RandR monitors, and the size of the root a
// window lies on.
#pragma once

#include <QSize>

#include "platform/core/screen_layout.h"

namespace corvala::platform {

// The default X screen's layout. A server without RandR monitors has one
// monitor over the whole root; without a display the root is 0 x 0.
ScreenLayout read_screen_layout();

// The size of the root window of the screen the X window lies on, in device
// pixels; 0 x 0 when the window does not exist.
QSize root_size_of(unsigned long window);

}  // namespace corvala::platform
