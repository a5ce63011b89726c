// The folder that stands in for the Windows folder: the user's data folder of
// the screen saver, where the list files and the wallpaper bitmap live.
#pragma once

#include <string>

namespace corvala::platform {

// $XDG_DATA_HOME/corvala-screensaver (default ~/.local/share/...), created
// when missing; without a trailing separator. When it cannot be made it is
// still given, so a write into it fails and names it; it is never replaced
// by another folder. Empty only when the user's data folder is unknown.
std::string windows_directory();

}  // namespace corvala::platform
