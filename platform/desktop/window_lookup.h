// Finding a top-level window of any program by its exact title, as a second
// start of the screen saver looks for the first one.
#pragma once

#include <string_view>

namespace corvala::platform {

// True when some top-level window (a child of the root, or a client window
// inside a window manager's frame; mapped or not) bears exactly this title.
// False without an X display.
bool top_level_window_titled(std::string_view title_utf8);

}  // namespace corvala::platform
