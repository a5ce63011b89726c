// The primary screen's size and its twips per pixel (1440 twips to the inch).
#pragma once

namespace corvala::platform {

// 1440 / the screen's logical dots per inch; 15 at 96 DPI. 15 without a screen.
double twips_per_pixel_x();
double twips_per_pixel_y();

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// In device pixels, so that a scaled desktop still gets a sharp picture.
ScreenSize primary_screen_device_pixels();

}  // namespace corvala::platform
