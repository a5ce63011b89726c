// The folder that stands in for the Windows folder: the user's data folder of
// the screen saver, where the list files and the wallpaper bitmap live.
#pragma once

#include <string>

namespace corvala::platform {

// $XDG_DATA_HOME/corvala-screensaver (default ~/.local/share/...), created
// when missing; without a trailing separator. Empty when it cannot be made.
std::string windows_directory();

}  // namespace corvala::platform
