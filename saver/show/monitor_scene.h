// The scene as the X screen shows it: stretched into each monitor's
// rectangle, so every monitor shows the whole picture undistorted by its
// neighbours, and black where no monitor shows the root.
#pragma once

#include <QImage>

#include "platform/core/screen_layout.h"
#include "platform/core/surface.h"

namespace corvala {

// Paints onto dst, which has the root's size.
void paint_on_monitors(platform::Surface& dst, const QImage& picture,
                       const platform::ScreenLayout& layout);

}  // namespace corvala
