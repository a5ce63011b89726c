// The desktop wallpaper on X11: the root window's background pixmap,
// published in _XROOTPMAP_ID and ESETROOT_PMAP_ID as desktop-background tools
// do, so desktops and compositors that read those properties show it too.
#pragma once

#include <string>

namespace corvala::platform {

// Loads the bitmap file and makes it the root window's background, scaled to
// the screen. False (and the wallpaper unchanged) when the file cannot be read
// or there is no X display.
bool set_root_wallpaper(const std::string& bitmap_path);

}  // namespace corvala::platform
