/*
 * Blacks the whole surface, then stretches the picture into each monitor's rectangle of the layout
 * in turn.
 */
#include "saver/show/monitor_scene.h"

namespace corvala {

void paint_on_monitors(platform::Surface& dst, const QImage& picture,
                       const platform::ScreenLayout& layout) {
    dst.fill_black();
    for (const QRect& monitor : layout.monitors) platform::paint_stretched(dst, picture, monitor);
}

}  // namespace corvala
