// The flakes' places as the drawing steps take them: rounded to whole pixels,
// halves to even, at each use; the old places remembered before the flakes
// move; the step that ORs every flake onto a picture (the wallpaper's); and
// the one rectangle per flake that spans its old and new place. The show
// draws its flakes with FlakeBackdrop, which gives the same pixels in fewer
// passes.
#pragma once

#include <cstdint>

#include "pictures/flake_frames.h"
#include "platform/core/surface.h"
#include "saver/show/flake_field.h"

namespace corvala {

// Nearest whole pixel, halves to even.
std::int32_t pixel_of(double position);

struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const PixelRect&) const = default;
};

// The rectangle spanning a flake's old and new place when both use a frame of
// w x h pixels: from the rounded smaller position to one pixel beyond the far
// edge at the larger one; exactly the frame on an axis without movement.
PixelRect dirty_rect(double old_x, double old_y, double x, double y, std::int32_t w,
                     std::int32_t h);

// Takes each active flake's place and frame as its old ones, before the
// flakes move, and puts the drawing order from the top of the screen down.
void remember_old_places(FlakeTables& tables);

// Calls draw(x, y, frame) for every active flake in drawing order, with its
// rounded place and its frame in the strip.
template <typename Draw>
void for_each_drawn_flake(const FlakeTables& t, Draw draw) {
    const std::int32_t count = t.sprite_count;
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::int32_t s = t.draw_order[k];
        if (t.sprite_active[s] == 0) continue;
        draw(pixel_of(t.sprite_x[s]), pixel_of(t.sprite_y[s]),
             pictures::frame_table[t.sprite_frame[s]]);
    }
}

void blit_new_sprites(const FlakeTables& tables, platform::Surface& target,
                      const platform::Surface& strip, std::int32_t redraw_pending);

}  // namespace corvala
