// The primary screen's twips per pixel (1440 twips to the inch), and the
// monitor that windows are centred on.
#pragma once

#include <QRect>

namespace corvala::platform {

// 1440 / the screen's logical dots per inch; 15 at 96 DPI. 15 without a screen.
double twips_per_pixel_x();
double twips_per_pixel_y();

// The primary monitor of the default X screen (the first one when none is
// marked) in the toolkit's logical pixels; elsewhere than on X11 the primary
// screen's geometry.
QRect primary_monitor_area();

}  // namespace corvala::platform
